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
    if (const auto colours = SchemeColoursFor(settings.nScheme)) {
        settings.rgbWindow = colours->window;
    }
    settings.nFace = store.ReadInt(kSection, kKeyFace, kDefaultFace);
    settings.nHands = store.ReadInt(kSection, kKeyHands, kDefaultHands);
    settings.nMode = store.ReadInt(kSection, kKeyMode, kDefaultMode);
    settings.nPosition = store.ReadInt(kSection, kKeyPosition, kDefaultPosition);
    settings.nPosX = store.ReadInt(kSection, kKeyPosX, kDefaultPosX);
    settings.nPosY = store.ReadInt(kSection, kKeyPosY, kDefaultPosY);
    settings.nFormat = RowFormatOf(store.ReadInt(kSection, kKeyFormat, kDefaultFormat));
    return settings;
}

void StorePositionAtExit(SettingsStore& store, const ClockSettings& atStart, int nPosX, int nPosY)
{
    if (atStart.nPosition == POS_CUSTOM) {
        store.WriteInt(kSection, kKeyPosX, nPosX);
        store.WriteInt(kSection, kKeyPosY, nPosY);
    }
}

bool ReadTopmost(SettingsStore& store) { return store.ReadInt(kSection, kKeyTopmost, kDefaultTopmost) == 1; }

void StoreTopmost(SettingsStore& store, bool bTopmost) { store.WriteInt(kSection, kKeyTopmost, bTopmost ? 1 : 0); }

int RowFormatOf(int nCode) { return nCode == FORMAT_12_HOUR || nCode == FORMAT_LOCALE ? nCode : FORMAT_24_HOUR; }
