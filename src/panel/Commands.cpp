#include "Commands.h"

#include <algorithm>

#include "SettingCodes.h"
#include "UiLanguage.h"

namespace {

bool Always(const CommandFacts&) { return true; }

template <int nFormat> bool IsFormat(const CommandFacts& facts) { return facts.nFormat == nFormat; }
template <int nFormat> void RunFormat(CommandTarget& target, int) { target.ChooseFormat(nFormat); }

constexpr int kFormatGroup = 1;

const Command kCommands[] = {
    {IDM_FORMAT_24_HOUR, IDS_FORMAT_24_HOUR, '2', CommandCheck::Radio, kFormatGroup, true, false, &Always,
     &IsFormat<FORMAT_24_HOUR>, &Always, &RunFormat<FORMAT_24_HOUR>},
    {IDM_FORMAT_12_HOUR, IDS_FORMAT_12_HOUR, '1', CommandCheck::Radio, kFormatGroup, false, false, &Always,
     &IsFormat<FORMAT_12_HOUR>, &Always, &RunFormat<FORMAT_12_HOUR>},
    {IDM_FORMAT_LOCALE, IDS_FORMAT_LOCALE, 'l', CommandCheck::Radio, kFormatGroup, false, false, &Always,
     &IsFormat<FORMAT_LOCALE>, &Always, &RunFormat<FORMAT_LOCALE>},
    // Their access keys are the H and the E: "Start with &Windows" has the W, "&Close" the C.
    {IDM_SHOW_WORKING_HOURS, IDS_SHOW_WORKING_HOURS, 'h', CommandCheck::Check, 0, true, false, &Always,
     [](const CommandFacts& facts) { return facts.bWorkingHours; }, &Always,
     [](CommandTarget& target, int) { target.ToggleWorkingHours(); }},
    {IDM_NEXT_COMMON_HOUR, IDS_NEXT_COMMON_HOUR, 'e', CommandCheck::None, 0, false, false, &Always, nullptr, &Always,
     [](CommandTarget& target, int) { target.GoToNextCommonHour(); }},
    {IDM_OPTIONS, IDS_OPTIONS, 'o', CommandCheck::None, 0, true, false, &Always, nullptr, &Always,
     [](CommandTarget& target, int) { target.OpenOptions(); }},
    {IDM_CITIES, IDS_CITIES, 'i', CommandCheck::None, 0, false, false, &Always, nullptr, &Always,
     [](CommandTarget& target, int) { target.OpenCities(); }},
    // Its access key is the G: the L is the locale format's, whose "language and region" users know.
    // The entry opens the submenu; the radio marks are its items'.
    {IDM_LANGUAGE, IDS_LANGUAGE, 'g', CommandCheck::None, 0, false, true, &Always, nullptr, &Always,
     [](CommandTarget& target, int nItem) { target.ChooseLanguageItem(nItem); }},
    {IDM_COPY_TIMES, IDS_COPY_TIMES, 't', CommandCheck::None, 0, false, false, &Always, nullptr, &Always,
     [](CommandTarget& target, int) { target.CopyTimes(); }},
    // Its access key is the P: Copy's t came first and users have learnt it, and Wine's system
    // menu has "&About Wine".
    {IDM_ALWAYS_ON_TOP, IDS_ALWAYS_ON_TOP, 'p', CommandCheck::Check, 0, false, false, &Always,
     [](const CommandFacts& facts) { return facts.bTopmost; }, &Always,
     [](CommandTarget& target, int) { target.ToggleTopmost(); }},
    // Its access key is the H: the A is Wine's "&About Wine".
    {IDM_TRAY, IDS_TRAY, 'f', CommandCheck::Check, 0, false, false, &Always,
     [](const CommandFacts& facts) { return facts.bTray; }, &Always,
     [](CommandTarget& target, int) { target.ToggleTray(); }},
    {IDM_START_WITH_WINDOWS, IDS_START_WITH_WINDOWS, 'w', CommandCheck::Check, 0, false, false,
     [](const CommandFacts& facts) { return facts.bStartWithWindows; },
     [](const CommandFacts& facts) { return facts.bStartsWithWindows; }, &Always,
     [](CommandTarget& target, int) { target.ToggleStartWithWindows(); }},
};

}  // namespace

std::span<const Command> PanelCommands() { return kCommands; }

const Command* CommandOfId(unsigned nID)
{
    // The system keeps the low four bits for itself; its own commands start at 0xF000.
    const unsigned nCommand = nID & 0xFFF0u;
    for (const Command& command : kCommands) {
        const unsigned nItems = command.bLanguages ? kLanguageItems : 1;
        if (nCommand >= command.nId && nCommand < command.nId + 16 * nItems) {
            return &command;
        }
    }
    return nullptr;
}

bool RunCommand(unsigned nID, CommandTarget& target)
{
    const Command* pCommand = CommandOfId(nID);
    if (!pCommand) {
        return false;
    }
    pCommand->pfnRun(target, static_cast<int>(((nID & 0xFFF0u) - pCommand->nId) / 16));
    return true;
}

int LanguageItemOf(int nLanguage, std::span<const int> languages)
{
    const auto at = std::find(languages.begin(), languages.end(), nLanguage);
    return at == languages.end() ? 0 : static_cast<int>(at - languages.begin()) + 1;
}

std::optional<int> LanguageOfItem(int nItem, std::span<const int> languages)
{
    if (nItem < 0 || nItem > static_cast<int>(languages.size())) {
        return std::nullopt;
    }
    return nItem == 0 ? kLanguageAsWindows : languages[static_cast<size_t>(nItem - 1)];
}
