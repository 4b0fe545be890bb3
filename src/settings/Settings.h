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
inline constexpr char kKeyFormat[] = "format";
inline constexpr char kKeyTopmost[] = "topmost";
inline constexpr char kKeyTray[] = "tray";

inline constexpr int kDefaultScheme = SCHEME_BLACK_ON_CREME;
inline constexpr int kDefaultFace = FACE_DARK_BLUE;
inline constexpr int kDefaultHands = HANDS_CREME;
inline constexpr int kDefaultMode = MODE_NO_SECONDS;
inline constexpr int kDefaultPosition = POS_CUSTOM;
inline constexpr int kDefaultPosX = 300;
inline constexpr int kDefaultPosY = 100;
inline constexpr int kDefaultFormat = FORMAT_24_HOUR;
inline constexpr int kDefaultTopmost = 0;
inline constexpr int kDefaultTray = 0;

// Everything start-up reads. Codes stay plain integers: the store may hold any value.
struct ClockSettings {
    int nScheme = 0;
    int nFace = 0;
    int nHands = 0;
    int nMode = 0;
    int nPosition = 0;
    int nPosX = 0;
    int nPosY = 0;
    int nFormat = 0;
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

// Where settings are kept: the registry profile in the program, a map in tests. Reading and
// writing only; anything else the program sets up at start lives elsewhere.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int ReadInt(const char* section, const char* key, int nDefault) = 0;
    virtual bool WriteInt(const char* section, const char* key, int nValue) = 0;
};

// The seven settings in the order start-up has always read them ("radio", "face", "hands", "show",
// "aboutpos", "position_x", "position_y"), then "format". The window colour is the scheme's, black
// for any other code.
ClockSettings ReadClockSettings(SettingsStore& store);
// At exit: the panel's last place is stored only when the panel started in custom mode, whatever
// the options dialog stored meanwhile.
void StorePositionAtExit(SettingsStore& store, const ClockSettings& atStart, int nPosX, int nPosY);

// "Always on top": on only for a stored 1; any other value, or none, is off.
bool ReadTopmost(SettingsStore& store);
void StoreTopmost(SettingsStore& store, bool bTopmost);
// The notification-area icon: on only for a stored 1, as topmost.
bool ReadTray(SettingsStore& store);
void StoreTray(SettingsStore& store, bool bTray);

// The format a stored code stands for: any code but the 12-hour and the locale's is the first look.
int RowFormatOf(int nCode);
