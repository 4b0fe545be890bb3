/*
 * Turns stored integers into the settings the program starts with, and writes some of them back.
 * Every access goes through the SettingsStore passed in, under kSection, and each read supplies
 * its default. ReadClockSettings gathers the panel's settings in one pass; its result has to be
 * kept until exit, because StorePositionAtExit decides by the position code read at start.
 */
#include "Settings.h"

std::optional<SchemeColours> SchemeColoursFor(int nScheme)
{
    constexpr RgbTriple black{0, 0, 0};
    constexpr RgbTriple grey{192, 192, 192};
    constexpr RgbTriple creme{255, 255, 238};
    constexpr RgbTriple white{255, 255, 255};
    switch (nScheme) {
    case SCHEME_GREY_ON_BLACK:
        return SchemeColours{ToColorRef(black), ToColorRef(grey), black};
    case SCHEME_BLACK_ON_GREY:
        return SchemeColours{ToColorRef(grey), ToColorRef(black), grey};
    case SCHEME_BLACK_ON_CREME:
        // Red is the lowest byte, so creme (255, 255, 238) becomes 0xEEFFFF.
        return SchemeColours{ToColorRef(creme), ToColorRef(black), creme};
    case SCHEME_BLACK_ON_WHITE:
        return SchemeColours{ToColorRef(white), ToColorRef(black), white};
    default:
        return std::nullopt;
    }
}

ClockSettings ReadClockSettings(SettingsStore& store)
{
    ClockSettings settings;
    settings.nScheme = store.ReadInt(kSection, kKeyScheme, kDefaultScheme);
    // An unknown code stays in nScheme as stored, and rgbWindow keeps its initial black.
    if (const auto colours = SchemeColoursFor(settings.nScheme)) {
        settings.rgbWindow = colours->window;
    }
    settings.nFace = store.ReadInt(kSection, kKeyFace, kDefaultFace);
    settings.nHands = store.ReadInt(kSection, kKeyHands, kDefaultHands);
    settings.nMode = store.ReadInt(kSection, kKeyMode, kDefaultMode);
    settings.nPosition = store.ReadInt(kSection, kKeyPosition, kDefaultPosition);
    settings.nPosX = store.ReadInt(kSection, kKeyPosX, kDefaultPosX);
    settings.nPosY = store.ReadInt(kSection, kKeyPosY, kDefaultPosY);
    // The one code made valid here; the others are passed on as stored.
    settings.nFormat = RowFormatOf(store.ReadInt(kSection, kKeyFormat, kDefaultFormat));
    return settings;
}

void StorePositionAtExit(SettingsStore& store, const ClockSettings& atStart, int nPosX, int nPosY)
{
    // POS_CUSTOM is also the default, so a run with no stored position code saves its place too.
    if (atStart.nPosition == POS_CUSTOM) {
        store.WriteInt(kSection, kKeyPosX, nPosX);
        store.WriteInt(kSection, kKeyPosY, nPosY);
    }
}

namespace {

// A switch of the system menu: only a stored 1 is on, so no stray value turns one on.
bool ReadSwitch(SettingsStore& store, const char* pszKey, int nDefault)
{
    return store.ReadInt(kSection, pszKey, nDefault) == 1;
}

// Off is written as 0, so the choice holds whatever the default is.
void StoreSwitch(SettingsStore& store, const char* pszKey, bool bOn) { store.WriteInt(kSection, pszKey, bOn ? 1 : 0); }

}  // namespace

bool ReadTopmost(SettingsStore& store) { return ReadSwitch(store, kKeyTopmost, kDefaultTopmost); }

void StoreTopmost(SettingsStore& store, bool bTopmost) { StoreSwitch(store, kKeyTopmost, bTopmost); }

bool ReadTray(SettingsStore& store) { return ReadSwitch(store, kKeyTray, kDefaultTray); }

void StoreTray(SettingsStore& store, bool bTray) { StoreSwitch(store, kKeyTray, bTray); }

// 23 and 24 pass unchanged; 22, 0 or 99 give 22.
int RowFormatOf(int nCode) { return nCode == FORMAT_12_HOUR || nCode == FORMAT_LOCALE ? nCode : FORMAT_24_HOUR; }
