#include "PanelMenu.h"

#include "Menu.h"
#include "WinApp.h"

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
        if (command.bSeparatorBefore) {
            sysMenu.AppendMenu(MF_SEPARATOR);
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
