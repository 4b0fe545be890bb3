#include "RowCue.h"

std::string_view BandMark(DayBand band)
{
    switch (band) {
    case DayBand::kWork:
        return "\xE2\x97\x8F";  // U+25CF black circle
    case DayBand::kOff:
        return "\xE2\x96\xBC";  // U+25BC black down-pointing triangle (a white circle's hairline reads too faint)
    case DayBand::kWeekend:
        return "\xE2\x96\xB2";  // U+25B2 black up-pointing triangle (a lozenge's hairline reads too faint)
    case DayBand::kNight:
        break;
    }
    return "\xE2\x96\xA0";  // U+25A0 black square
}

std::string TimeWithCue(std::string_view time, std::optional<DayBand> band)
{
    std::string text(time);
    if (band) {
        text += ' ';
        text += BandMark(*band);
    }
    return text;
}

std::string NameWithMarker(std::string_view name, bool bMarker)
{
    return bMarker ? std::string(CHANGE_MARK) + " " + std::string(name) : std::string(name);
}
