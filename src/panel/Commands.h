#pragma once

#include <array>
#include <optional>
#include <span>

#include "resource.h"

// The panel's own commands, each once: the system menu is built from this table, takes its marks
// from it as it opens, and WM_SYSCOMMAND runs the handler it names. Portable: no window here.

enum class CommandCheck {
    None,   // a plain entry
    Check,  // a check mark: on or off
    Radio,  // one of a radio group: the entries of one group stand together, one of them chosen
};

// What the panel knows when the menu opens, for the marks and which entries exist.
struct CommandFacts {
    int nFormat = 0;                  // the shown format, a FORMAT_ code
    bool bTopmost = false;            // "Always on top" on
    bool bStartWithWindows = false;   // the program can start with Windows here
    bool bStartsWithWindows = false;  // ... and does
    int nLanguageItem = 0;            // the Language submenu's chosen item: 0 "As Windows", k the k-th language
    bool bTray = false;               // the notification-area icon on
    bool bWorkingHours = false;       // "Show working hours" on
};

// The Language submenu's item of the stored nLanguage among the program's languages: 0 "As
// Windows", also for a language it has not; k the k-th language.
int LanguageItemOf(int nLanguage, std::span<const int> languages);
// The stored language item nItem picks; none for an item the submenu has not.
std::optional<int> LanguageOfItem(int nItem, std::span<const int> languages);

// What a command's handler acts on: the panel, or a recording fake in tests.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual void ChooseFormat(int nFormat) = 0;
    virtual void OpenOptions() = 0;
    virtual void OpenCities() = 0;
    virtual void CopyTimes() = 0;
    virtual void ToggleTopmost() = 0;
    virtual void ToggleStartWithWindows() = 0;
    virtual void ToggleTray() = 0;
    virtual void ToggleWorkingHours() = 0;
    // The shown instant to the start of the next hour that suits every row.
    virtual void GoToNextCommonHour() = 0;
    // nItem: 0 "As Windows", k >= 1 the k-th of the program's languages (TextLanguages' order).
    virtual void ChooseLanguageItem(int nItem) = 0;
};

// The Language submenu's items: "As Windows", then each of the program's languages, at most this many.
inline constexpr int kLanguageItems = 16;

struct Command {
    unsigned nId;      // the system-menu command: low four bits clear, below 0xF000
    unsigned nTextId;  // its text in the string table, with '&' before the access key
    char chAccessKey;  // that key, lower case: no two entries of one menu share it
    CommandCheck check;
    int nGroup;  // a radio entry's group; 0 otherwise
    bool bSeparatorBefore;
    bool bLanguages;                          // a submenu of the languages: its k-th item's id is nId + 16 k
    bool (*pfnShown)(const CommandFacts&);    // whether the menu has it at all
    bool (*pfnChecked)(const CommandFacts&);  // the mark; nullptr for CommandCheck::None
    bool (*pfnEnabled)(const CommandFacts&);
    void (*pfnRun)(CommandTarget&, int nItem);  // nItem: the submenu's item; 0 for a plain entry
};

// The table in the menu's order.
std::span<const Command> PanelCommands();

// The entry of a WM_SYSCOMMAND's id (its low four bits ignored), a submenu's item's too; nullptr
// for any other.
const Command* CommandOfId(unsigned nID);

// Runs the command of nID on target; false when nID is none of the table's.
bool RunCommand(unsigned nID, CommandTarget& target);

// The access keys of the system's own entries in the panel's system menu: &Restore, &Move,
// &Size, Mi&nimize, Ma&ximize, &Close, and under Wine "&About Wine".
inline constexpr std::array<char, 7> kSystemMenuKeys{'r', 'm', 's', 'n', 'x', 'c', 'a'};
