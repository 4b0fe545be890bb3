/*
 * Moves the clock's choices between a settings store and a plain struct, through an interface that
 * hides where values are kept. Codes are passed on as read, without range checks; only the scheme
 * is interpreted here, since its colours must reach the dialogs as well as the struct.
 */
#include "Settings.h"

std::optional<SchemeColours> SchemeColoursFor(int nScheme)
{
    constexpr RgbTriple black{0, 0, 0};
    constexpr RgbTriple grey{192, 192, 192};
    constexpr RgbTriple creme{255, 255, 238};
    constexpr RgbTriple white{255, 255, 255};
    // Each window colour repeats the background as a triple, so creme gives 255, 255, 238 in both
    // forms.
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

void ReadScheme(SettingsStore& store, ClockSettings& settings)
{
    settings.nScheme = store.ReadInt(kSection, kKeyScheme, kDefaultScheme);
    // An unknown code stays in nScheme, while the dialog colours and rgbWindow keep what they had.
    if (const auto colours = SchemeColoursFor(settings.nScheme)) {
        store.SetDialogColours(colours->background, colours->text);
        settings.rgbWindow = colours->window;
    }
}

void ReadChoices(SettingsStore& store, ClockSettings& settings)
{
    settings.nFace = store.ReadInt(kSection, kKeyFace, kDefaultFace);
    settings.nHands = store.ReadInt(kSection, kKeyHands, kDefaultHands);
    settings.nMode = store.ReadInt(kSection, kKeyMode, kDefaultMode);
    settings.nPosition = store.ReadInt(kSection, kKeyPosition, kDefaultPosition);
}

void ReadPosition(SettingsStore& store, ClockSettings& settings)
{
    settings.nPosX = store.ReadInt(kSection, kKeyPosX, kDefaultPosX);
    settings.nPosY = store.ReadInt(kSection, kKeyPosY, kDefaultPosY);
}

void StorePositionAtExit(SettingsStore& store, int nStartPosition, int nPosX, int nPosY)
{
    // The test uses the mode at start, so in any other mode the stored custom place survives the
    // run.
    if (nStartPosition == POS_CUSTOM) {
        store.WriteInt(kSection, kKeyPosX, nPosX);
        store.WriteInt(kSection, kKeyPosY, nPosY);
    }
}
