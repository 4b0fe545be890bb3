#pragma once

#include <cstdint>
#include <optional>

#include "RgbTriple.h"
#include "SettingCodes.h"

// Where the choices live: HKEY_CURRENT_USER\Software\<kVendorKey>\<application name>\<kSection>.
inline constexpr char kVendorKey[] = "Corvanta";
inline constexpr char kSection[] = "Config";

inline constexpr char kKeyScheme[] = "radio";
inline constexpr char kKeyFace[] = "face";
inline constexpr char kKeyHands[] = "hands";
inline constexpr char kKeyMode[] = "show";
inline constexpr char kKeyPosition[] = "aboutpos";
inline constexpr char kKeyPosX[] = "position_x";
inline constexpr char kKeyPosY[] = "position_y";

inline constexpr int kDefaultScheme = SCHEME_BLACK_ON_CREME;
inline constexpr int kDefaultFace = FACE_DARK_BLUE;
inline constexpr int kDefaultHands = HANDS_CREME;
inline constexpr int kDefaultMode = MODE_NO_SECONDS;
inline constexpr int kDefaultPosition = POS_CUSTOM;
inline constexpr int kDefaultPosX = 300;
inline constexpr int kDefaultPosY = 100;

// Everything start-up reads. Codes stay plain integers: the store may hold any value.
struct ClockSettings {
    int nScheme = 0;
    int nFace = 0;
    int nHands = 0;
    int nMode = 0;
    int nPosition = 0;
    int nPosX = 0;
    int nPosY = 0;
    RgbTriple rgbWindow{0, 0, 0};
};

// The colours a scheme gives every dialog, and the window colour handed to the panel and face.
struct SchemeColours {
    std::uint32_t background;  // platform colour value
    std::uint32_t text;
    RgbTriple window;
};

// Schemes 1 to 4; any other code keeps the platform's standard dialog colours.
std::optional<SchemeColours> SchemeColoursFor(int nScheme);

// What start-up needs of the settings store; the application object answers it from the registry.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int ReadInt(const char* section, const char* key, int nDefault) = 0;
    virtual bool WriteInt(const char* section, const char* key, int nValue) = 0;
    virtual void SetDialogColours(std::uint32_t background, std::uint32_t text) = 0;
};

// Reads "radio" and sets the dialog colours of its scheme.
void ReadScheme(SettingsStore& store, ClockSettings& settings);
// Reads "face", "hands", "show" and "aboutpos", in that order.
void ReadChoices(SettingsStore& store, ClockSettings& settings);
// Reads "position_x" and "position_y".
void ReadPosition(SettingsStore& store, ClockSettings& settings);
// At exit: the panel's last place is stored only when the panel started in custom mode.
void StorePositionAtExit(SettingsStore& store, int nStartPosition, int nPosX, int nPosY);
