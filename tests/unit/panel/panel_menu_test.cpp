// The command table walked through the two menus built from it, as real menus of a window: the
// panel's system menu and the notification-area icon's. Every entry the facts show is reachable
// from both, and the id each menu gives back runs the entry's own handler. The texts come from
// this test's own resources in English, chosen on purpose (the access keys of every language are
// texts_test's).
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Commands.h"
#include "PanelMenu.h"
#include "SettingCodes.h"
#include "UiText.h"
#include "recording_target.h"
#include "resource.h"

namespace {

struct Item {
    UINT nId;
    UINT nState;
};

// Every command item of the menu and its submenus, by id.
void Walk(HMENU hMenu, std::map<UINT, Item>& items)
{
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i) {
        if (HMENU hSub = ::GetSubMenu(hMenu, i)) {
            Walk(hSub, items);
            continue;
        }
        const UINT nState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
        if (nState & MF_SEPARATOR) {
            continue;
        }
        const UINT nId = ::GetMenuItemID(hMenu, i);
        items[nId] = Item{nId, nState};
    }
}

class PanelMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetTextLanguage(0x0409);
        m_hWnd = ::CreateWindowExW(0, L"STATIC", L"menus", WS_OVERLAPPEDWINDOW | WS_SYSMENU, 0, 0, 100, 100, nullptr,
                                   nullptr, nullptr, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
    }
    void TearDown() override { ::DestroyWindow(m_hWnd); }
    HWND m_hWnd = nullptr;
};

TEST_F(PanelMenuTest, EveryEntryIsReachableFromBothMenusAndRunsItsOwnHandler)
{
    // Every fact on and off, so that every entry shows and every mark is asked.
    for (const bool bOn : {false, true}) {
        SCOPED_TRACE(bOn);
        const CommandFacts facts{bOn ? FORMAT_12_HOUR : FORMAT_24_HOUR, bOn, true, bOn, bOn ? 1 : 0, bOn};
        ::GetSystemMenu(m_hWnd, TRUE);
        HMENU hSystem = ::GetSystemMenu(m_hWnd, FALSE);
        ASSERT_NE(hSystem, nullptr);
        const int nSystemOwn = ::GetMenuItemCount(hSystem);
        AppendPanelEntries(hSystem, facts);
        HMENU hIcon = MakeTrayMenu(facts);
        ASSERT_NE(hIcon, nullptr);

        std::map<UINT, Item> system;
        std::map<UINT, Item> icon;
        Walk(hSystem, system);
        Walk(hIcon, icon);
        for (const Command& command : PanelCommands()) {
            SCOPED_TRACE(command.nId);
            const std::vector<UINT> ids = [&] {
                std::vector<UINT> all{command.nId};
                for (UINT k = 1; command.bLanguages && k <= TextLanguages().size(); ++k) {
                    all.push_back(command.nId + 16 * k);
                }
                return all;
            }();
            for (const UINT nId : ids) {
                ASSERT_EQ(system.count(nId), 1u) << "not in the system menu";
                ASSERT_EQ(icon.count(nId), 1u) << "not in the icon's menu";
                // The same marks in both, and as the table says.
                EXPECT_EQ(system[nId].nState & (MF_CHECKED | MF_GRAYED), icon[nId].nState & (MF_CHECKED | MF_GRAYED));
                if (command.pfnChecked) {
                    EXPECT_EQ((icon[nId].nState & MF_CHECKED) != 0, command.pfnChecked(facts));
                }
                RecordingTarget target;
                EXPECT_TRUE(RunCommand(nId, target));
                RecordingTarget expected;
                command.pfnRun(expected, static_cast<int>((nId - command.nId) / 16));
                EXPECT_EQ(target.calls, expected.calls);
            }
        }
        // The icon's menu: the table's entries and "&Close", which the system carries out; the
        // system menu: the system's own entries and the table's.
        std::set<UINT> iconIds;
        for (const auto& [nId, item] : icon) {
            iconIds.insert(nId);
        }
        std::set<UINT> tableIds;
        for (const auto& [nId, item] : system) {
            if (CommandOfId(nId)) {
                tableIds.insert(nId);
            }
        }
        std::set<UINT> expectedIcon = tableIds;
        expectedIcon.insert(SC_CLOSE);
        EXPECT_EQ(iconIds, expectedIcon);
        EXPECT_GT(nSystemOwn, 0);
        // It opens with an entry, not a line, and ends with the close.
        EXPECT_FALSE(::GetMenuState(hIcon, 0, MF_BYPOSITION) & MF_SEPARATOR);
        const int nLast = ::GetMenuItemCount(hIcon) - 1;
        EXPECT_EQ(::GetMenuItemID(hIcon, nLast), static_cast<UINT>(SC_CLOSE));
        wchar_t text[64] = L"";
        ::GetMenuStringW(hIcon, static_cast<UINT>(nLast), text, 64, MF_BYPOSITION);
        EXPECT_STREQ(text, L"&Close");
        ::DestroyMenu(hIcon);
    }
}

}  // namespace
