#include "PanelMenu.h"

#include "Menu.h"
#include "UiText.h"
#include "Utf16.h"
#include "WinApp.h"

namespace {

// "As Windows", then each language in its own name, so a user lost in a language they cannot read
// still finds theirs.
HMENU LanguageSubmenu(unsigned nFirstId)
{
    HMENU hSubmenu = ::CreatePopupMenu();
    if (!hSubmenu) {
        return nullptr;
    }
    ::AppendMenuW(hSubmenu, MF_STRING, nFirstId, Utf8ToUtf16(LoadText(IDS_LANGUAGE_AS_WINDOWS)).c_str());
    ::AppendMenuW(hSubmenu, MF_SEPARATOR, 0, nullptr);
    const std::vector<int> languages = TextLanguages();
    for (size_t k = 0; k < languages.size() && k + 1 < static_cast<size_t>(kLanguageItems); ++k) {
        const std::optional<std::string> name = LoadTextIn(IDS_LANGUAGE_NAME, static_cast<LANGID>(languages[k]));
        if (name) {
            ::AppendMenuW(hSubmenu, MF_STRING, nFirstId + 16 * (k + 1), Utf8ToUtf16(*name).c_str());
        }
    }
    return hSubmenu;
}

}  // namespace

void AppendPanelEntries(HMENU hSystemMenu, const CommandFacts& facts)
{
    CMenu sysMenu(hSystemMenu);
    if (!sysMenu) {
        return;
    }
    int nSkippedGroup = 0;
    int nPreviousGroup = 0;
    for (const Command& command : PanelCommands()) {
        const bool bFirstOfGroup = command.nGroup != 0 && command.nGroup != nPreviousGroup;
        nPreviousGroup = command.nGroup;
        if (command.nGroup != 0 && command.nGroup == nSkippedGroup) {
            continue;
        }
        if (!command.pfnShown(facts)) {
            continue;
        }
        const CString strText = AfxLoadString(command.nTextId);
        if (strText.IsEmpty()) {
            if (bFirstOfGroup) {
                nSkippedGroup = command.nGroup;
            }
            continue;
        }
        // A menu of the table's alone (the icon's) starts with an entry, not a line.
        if (command.bSeparatorBefore && ::GetMenuItemCount(hSystemMenu) > 0) {
            sysMenu.AppendMenu(MF_SEPARATOR);
        }
        if (command.bLanguages) {
            // The menu owns the submenu from here and destroys it with itself.
            if (HMENU hSubmenu = LanguageSubmenu(command.nId)) {
                ::AppendMenuW(hSystemMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSubmenu),
                              Utf8ToUtf16(strText.str()).c_str());
            }
            continue;
        }
        sysMenu.AppendMenu(MF_STRING, command.nId, strText);
    }
    ShowCommandStates(hSystemMenu, facts);
}

void ShowCommandStates(HMENU hSystemMenu, const CommandFacts& facts)
{
    if (!hSystemMenu) {
        return;
    }
    const std::span<const Command> commands = PanelCommands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        if (command.bLanguages) {
            // The submenu's items, found through the system menu: a by-command search goes into it.
            const unsigned nLast = command.nId + 16 * static_cast<unsigned>(TextLanguages().size());
            ::CheckMenuRadioItem(hSystemMenu, command.nId, nLast, command.nId + 16 * facts.nLanguageItem, MF_BYCOMMAND);
            continue;
        }
        // An entry the menu lacks answers -1 and is left alone.
        if (::GetMenuState(hSystemMenu, command.nId, MF_BYCOMMAND) == 0xFFFFFFFFu) {
            continue;
        }
        ::EnableMenuItem(hSystemMenu, command.nId, MF_BYCOMMAND | (command.pfnEnabled(facts) ? MF_ENABLED : MF_GRAYED));
        if (command.check == CommandCheck::Check) {
            ::CheckMenuItem(hSystemMenu, command.nId,
                            MF_BYCOMMAND | (command.pfnChecked(facts) ? MF_CHECKED : MF_UNCHECKED));
        } else if (command.check == CommandCheck::Radio && command.pfnChecked(facts)) {
            // The group's ids from its first entry to its last; the radio mark moves to this one.
            size_t first = i;
            while (first > 0 && commands[first - 1].nGroup == command.nGroup) {
                --first;
            }
            size_t last = i;
            while (last + 1 < commands.size() && commands[last + 1].nGroup == command.nGroup) {
                ++last;
            }
            ::CheckMenuRadioItem(hSystemMenu, commands[first].nId, commands[last].nId, command.nId, MF_BYCOMMAND);
        }
    }
}

HMENU MakeTrayMenu(const CommandFacts& facts)
{
    HMENU hMenu = ::CreatePopupMenu();
    if (!hMenu) {
        return nullptr;
    }
    AppendPanelEntries(hMenu, facts);
    // The system's own close command: with the panel hidden, the icon is the one way to end it.
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_STRING, SC_CLOSE, Utf8ToUtf16(LoadText(IDS_TRAY_CLOSE)).c_str());
    return hMenu;
}
