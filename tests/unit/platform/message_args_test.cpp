// The message decoders against messages packed as the system packs them: each row's words are
// written out in hex, and its decoded values by hand. Coordinates on a monitor left of or above the
// primary one are negative, so every point decoder must extend the sign of each 16-bit word;
// sizes are unsigned words and must not.
#include <gtest/gtest.h>

#include <utility>

#include "MessageArgs.h"

#include <commctrl.h>

namespace {

using XY = std::pair<LONG, LONG>;
XY Of(POINT pt) { return {pt.x, pt.y}; }
XY Of(SIZE size) { return {size.cx, size.cy}; }

template <class Handle> Handle FakeHandle(UINT_PTR value)
{
    // Decoders only carry handles; they never use them.
    return reinterpret_cast<Handle>(value);
}

// The lParam of every message that carries a point: the same words in each.
struct PointCase {
    LPARAM lParam;
    XY expected;
};
constexpr PointCase kPoints[] = {
    {0x00C80064, {100, 200}},
    {0x00000000, {0, 0}},
    {static_cast<LPARAM>(0x01F4FFFF), {-1, 500}},        // just left of the primary monitor
    {static_cast<LPARAM>(0xFFCEFB00), {-1280, -50}},     // a second monitor left of and above it
    {static_cast<LPARAM>(0x7FFF8000), {-32768, 32767}},  // the words' limits
    {static_cast<LPARAM>(0x8000FFFE), {-2, -32768}},
};

TEST(MessageArgs, EveryPointIsSignExtendedWordByWord)
{
    for (const PointCase& c : kPoints) {
        SCOPED_TRACE(testing::Message() << std::hex << "lParam 0x" << c.lParam);
        const MouseArgs mouse = DecodeMouse({WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, c.lParam});
        EXPECT_EQ(Of(mouse.pt), c.expected);
        EXPECT_EQ(mouse.nKeys, 0x0005u);
        EXPECT_EQ(Of(DecodeMouse({WM_LBUTTONDOWN, MK_LBUTTON, c.lParam}).pt), c.expected);
        EXPECT_EQ(Of(DecodeWheel({WM_MOUSEWHEEL, 0x00780000, c.lParam}).ptScreen), c.expected);
        EXPECT_EQ(Of(DecodeSysCommand({WM_SYSCOMMAND, SC_MOVE | HTCAPTION, c.lParam}).ptScreen), c.expected);
        EXPECT_EQ(Of(DecodeContextMenu({WM_CONTEXTMENU, 0, c.lParam}).ptScreen), c.expected);
    }
}

TEST(MessageArgs, WheelDeltaIsSignedAndKeysAreTheLowWord)
{
    struct Case {
        WPARAM wParam;
        int nDelta;
        UINT nKeys;
    };
    constexpr Case kCases[] = {
        {0x00780000, 120, 0},                                 // one notch away from the user
        {static_cast<WPARAM>(0xFF880008), -120, MK_CONTROL},  // one notch towards, Ctrl held
        {static_cast<WPARAM>(0xFFF40000), -12, 0},            // a fine-grained wheel's fraction
        {static_cast<WPARAM>(0xFC400004), -960, MK_SHIFT},    // eight notches at once
        {0x7FFF0010, 32767, MK_MBUTTON},
        {static_cast<WPARAM>(0x80000000), -32768, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << "wParam 0x" << c.wParam);
        for (const UINT message : {static_cast<UINT>(WM_MOUSEWHEEL), static_cast<UINT>(WM_MOUSEHWHEEL)}) {
            const WheelArgs wheel = DecodeWheel({message, c.wParam, 0});
            EXPECT_EQ(wheel.nDelta, c.nDelta);
            EXPECT_EQ(wheel.nKeys, c.nKeys);
        }
    }
}

TEST(MessageArgs, KeyGivesItsRepeatCountScanCodeAndFlags)
{
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        KeyArgs expected;
    };
    const Case kCases[] = {
        // The left arrow pressed: an extended key.
        {WM_KEYDOWN, VK_LEFT, 0x014B0001, {VK_LEFT, 1, 0x4B, true, false, false, false}},
        // The down arrow held: five repeats in one message, already down.
        {WM_KEYDOWN, VK_DOWN, 0x41500005, {VK_DOWN, 5, 0x50, true, false, true, false}},
        // The up arrow, 300 repeats gathered while the program was busy.
        {WM_KEYDOWN, VK_UP, 0x0148012C, {VK_UP, 300, 0x48, true, false, false, false}},
        // The most one message can count.
        {WM_KEYDOWN, 'A', 0x401EFFFF, {'A', 65535, 0x1E, false, false, true, false}},
        // Enter released: the transition and previous-state bits.
        {WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC01C0001), {VK_RETURN, 1, 0x1C, false, false, true, true}},
        // Alt+F4.
        {WM_SYSKEYDOWN, VK_F4, 0x203E0001, {VK_F4, 1, 0x3E, false, true, false, false}},
        // The right Alt released, with its context bit.
        {WM_SYSKEYUP, VK_MENU, static_cast<LPARAM>(0xE1380001), {VK_MENU, 1, 0x38, true, true, true, true}},
        // A character: its UTF-16 unit (e-acute), repeated twice.
        {WM_CHAR, 0x00E9, 0x00120002, {0x00E9, 2, 0x12, false, false, false, false}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << "message 0x" << c.message << " lParam 0x" << c.lParam);
        const KeyArgs key = DecodeKey({c.message, c.wParam, c.lParam});
        EXPECT_EQ(key.nKey, c.expected.nKey);
        EXPECT_EQ(key.nRepeat, c.expected.nRepeat);
        EXPECT_EQ(key.nScanCode, c.expected.nScanCode);
        EXPECT_EQ(key.bExtended, c.expected.bExtended);
        EXPECT_EQ(key.bAltDown, c.expected.bAltDown);
        EXPECT_EQ(key.bWasDown, c.expected.bWasDown);
        EXPECT_EQ(key.bReleased, c.expected.bReleased);
    }
}

TEST(MessageArgs, DpiChangedGivesBothWordsAndCopiesTheSuggestedRectangle)
{
    struct Case {
        WPARAM wParam;
        int nDpi;
        int nDpiX;
    };
    constexpr Case kCases[] = {
        {0x00600060, 96, 96},   {0x00900090, 144, 144}, {0x00C000C0, 192, 192},
        {0x01200120, 288, 288}, {0x00780090, 120, 144},  // never sent so, but shows which word is which
    };
    // On a second monitor left of the primary one.
    const RECT suggested{-1920, -120, -1400, 380};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << "wParam 0x" << c.wParam);
        const DpiChangedArgs dpi = DecodeDpiChanged({WM_DPICHANGED, c.wParam, reinterpret_cast<LPARAM>(&suggested)});
        EXPECT_EQ(dpi.nDpi, c.nDpi);
        EXPECT_EQ(dpi.nDpiX, c.nDpiX);
        ASSERT_TRUE(dpi.suggested.has_value());
        EXPECT_EQ(dpi.suggested->left, -1920);
        EXPECT_EQ(dpi.suggested->top, -120);
        EXPECT_EQ(dpi.suggested->right, -1400);
        EXPECT_EQ(dpi.suggested->bottom, 380);
    }
    // A message without its rectangle (another program's) gives none rather than a crash.
    EXPECT_FALSE(DecodeDpiChanged({WM_DPICHANGED, 0x00900090, 0}).suggested.has_value());
}

TEST(MessageArgs, SizesAreUnsignedWords)
{
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        XY expected;
    };
    constexpr Case kCases[] = {
        {WM_SIZE, SIZE_RESTORED, 0x03000400, {1024, 768}},
        {WM_SIZE, SIZE_MINIMIZED, 0x00000000, {0, 0}},
        {WM_SIZE, SIZE_MAXIMIZED, 0x00108000, {32768, 16}},  // wider than a short holds
        {WM_SIZE, SIZE_RESTORED, static_cast<LPARAM>(0xFFFFFFFF), {65535, 65535}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << "lParam 0x" << c.lParam);
        const SizeArgs size = DecodeSize({c.message, c.wParam, c.lParam});
        EXPECT_EQ(size.nType, c.wParam);
        EXPECT_EQ(Of(size.size), c.expected);
        EXPECT_EQ(Of(DecodeDisplayChange({WM_DISPLAYCHANGE, 32, c.lParam}).size), c.expected);
    }
    EXPECT_EQ(DecodeDisplayChange({WM_DISPLAYCHANGE, 16, 0x04000500}).nBitsPerPixel, 16);
}

TEST(MessageArgs, CommandAndSysCommandKeepTheirWordsApart)
{
    const HWND button = FakeHandle<HWND>(0x10ABC);
    struct Case {
        WPARAM wParam;
        LPARAM lParam;
        int nID;
        int nCode;
        HWND hControl;
    };
    const Case kCases[] = {
        {0x000003E9, reinterpret_cast<LPARAM>(button), 1001, BN_CLICKED, button},
        {0x03000402, reinterpret_cast<LPARAM>(button), 1026, EN_CHANGE, button},
        {0x00009C41, 0, 40001, 0, nullptr},  // a menu's: an id above 32767 stays positive
        {0x00010001, 0, IDOK, 1, nullptr},   // an accelerator's
        {static_cast<WPARAM>(0xFFFFFFFF), 0, 65535, 65535, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << "wParam 0x" << c.wParam);
        const CommandArgs command = DecodeCommand({WM_COMMAND, c.wParam, c.lParam});
        EXPECT_EQ(command.nID, c.nID);
        EXPECT_EQ(command.nCode, c.nCode);
        EXPECT_EQ(command.hControl, c.hControl);
    }

    // The system's low four bits stay in the id, for the handler to mask.
    const SysCommandArgs drag = DecodeSysCommand({WM_SYSCOMMAND, 0xF012, 0x0028FED4});
    EXPECT_EQ(drag.nID, 0xF012u);
    EXPECT_EQ(drag.nID & 0xFFF0, static_cast<UINT>(SC_MOVE));
    EXPECT_EQ(Of(drag.ptScreen), XY(-300, 40));
    EXPECT_EQ(DecodeSysCommand({WM_SYSCOMMAND, 0x0110, 0}).nID, 0x0110u);  // one of the program's own
}

TEST(MessageArgs, ContextMenuFromTheKeyboardIsTheMinusOnePoint)
{
    const HWND field = FakeHandle<HWND>(0x20ABC);
    struct Case {
        LPARAM lParam;
        XY pt;
        bool bFromKeyboard;
    };
    constexpr Case kCases[] = {
        {static_cast<LPARAM>(0xFFFFFFFF), {-1, -1}, true},
        {0x0028FED4, {-300, 40}, false},
        {static_cast<LPARAM>(0x0000FFFF), {-1, 0}, false},
        {static_cast<LPARAM>(0xFFFF0000), {0, -1}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << "lParam 0x" << c.lParam);
        const ContextMenuArgs menu = DecodeContextMenu({WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field), c.lParam});
        EXPECT_EQ(menu.hWnd, field);
        EXPECT_EQ(Of(menu.ptScreen), c.pt);
        EXPECT_EQ(menu.bFromKeyboard, c.bFromKeyboard);
    }
}

TEST(MessageArgs, EachColourMessageNamesItsKindOfControl)
{
    const HDC dc = FakeHandle<HDC>(0x30ABC);
    const HWND control = FakeHandle<HWND>(0x40ABC);
    struct Case {
        UINT message;
        UINT nCtlColor;
    };
    constexpr Case kCases[] = {
        {WM_CTLCOLORMSGBOX, CTLCOLOR_MSGBOX},   {WM_CTLCOLOREDIT, CTLCOLOR_EDIT},
        {WM_CTLCOLORLISTBOX, CTLCOLOR_LISTBOX}, {WM_CTLCOLORBTN, CTLCOLOR_BTN},
        {WM_CTLCOLORDLG, CTLCOLOR_DLG},         {WM_CTLCOLORSCROLLBAR, CTLCOLOR_SCROLLBAR},
        {WM_CTLCOLORSTATIC, CTLCOLOR_STATIC},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << "message 0x" << c.message);
        const CtlColorArgs colour =
            DecodeCtlColor({c.message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)});
        EXPECT_EQ(colour.hDC, dc);
        EXPECT_EQ(colour.hControl, control);
        EXPECT_EQ(colour.nCtlColor, c.nCtlColor);
    }
}

TEST(MessageArgs, GetObjectReadsTheObjectIdAsASigned32BitValue)
{
    struct Case {
        LPARAM lParam;
        LONG nObjectId;
    };
    constexpr Case kCases[] = {
        {static_cast<LPARAM>(0xFFFFFFFC), OBJID_CLIENT},  // -4
        {0x00000000, OBJID_WINDOW},
        {static_cast<LPARAM>(0xFFFFFFF7), OBJID_CURSOR},  // -9
        {static_cast<LPARAM>(0xFFFFFFE7), -25},           // UI Automation's root
        {0x00000005, 5},                                  // a child's
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << "lParam 0x" << c.lParam);
        const GetObjectArgs object = DecodeGetObject({WM_GETOBJECT, 0x00000002, c.lParam});
        EXPECT_EQ(object.nObjectId, c.nObjectId);
        EXPECT_EQ(object.dwFlags, 2u);
    }
}

TEST(MessageArgs, MenusTimersSessionsAndSettings)
{
    const HMENU menu = FakeHandle<HMENU>(0x50ABC);
    const InitMenuPopupArgs system =
        DecodeInitMenuPopup({WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0x00010000});
    EXPECT_EQ(system.hMenu, menu);
    EXPECT_EQ(system.nIndex, 0);
    EXPECT_TRUE(system.bSystemMenu);
    const InitMenuPopupArgs sub = DecodeInitMenuPopup({WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0x00000003});
    EXPECT_EQ(sub.nIndex, 3);
    EXPECT_FALSE(sub.bSystemMenu);

    EXPECT_EQ(DecodeTimer({WM_TIMER, 77, 0}), 77u);
    EXPECT_EQ(DecodeTimer({WM_TIMER, static_cast<WPARAM>(0xFFFFFFFF), 0}), static_cast<UINT_PTR>(0xFFFFFFFF));

    // A shutdown asks with no reason; a log-off and the restart manager's closing say theirs.
    EXPECT_EQ(DecodeQueryEndSession({WM_QUERYENDSESSION, 0, 0}), 0u);
    EXPECT_EQ(DecodeQueryEndSession({WM_QUERYENDSESSION, 0, static_cast<LPARAM>(0x80000000)}),
              static_cast<DWORD>(ENDSESSION_LOGOFF));
    const EndSessionArgs ends =
        DecodeEndSession({WM_ENDSESSION, TRUE, static_cast<LPARAM>(ENDSESSION_CLOSEAPP | ENDSESSION_CRITICAL)});
    EXPECT_TRUE(ends.bEnding);
    EXPECT_EQ(ends.dwReasons, 0x40000001u);
    EXPECT_FALSE(DecodeEndSession({WM_ENDSESSION, FALSE, 0}).bEnding);

    static const wchar_t kIntl[] = L"intl";
    const SettingChangeArgs region = DecodeSettingChange({WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(kIntl)});
    EXPECT_EQ(region.pszArea, kIntl);
    EXPECT_EQ(region.nAction, 0u);
    const SettingChangeArgs work = DecodeSettingChange({WM_SETTINGCHANGE, SPI_SETWORKAREA, 0});
    EXPECT_EQ(work.nAction, static_cast<UINT>(SPI_SETWORKAREA));
    EXPECT_EQ(work.pszArea, nullptr);
}

TEST(MessageArgs, PointerArgumentsReachTheCallersOwnStructures)
{
    // The handler writes through them: the decoded pointer is the sender's structure itself.
    NMTTDISPINFOW tip{};
    tip.hdr.code = TTN_GETDISPINFOW;
    const WindowMessage notify{WM_NOTIFY, 1001, reinterpret_cast<LPARAM>(&tip)};
    ASSERT_EQ(DecodeNotify(notify), &tip.hdr);
    EXPECT_EQ(DecodeNotify(notify)->code, static_cast<UINT>(TTN_GETDISPINFOW));
    EXPECT_EQ(DecodeNotifyAs<NMTTDISPINFOW>(notify), &tip);
    EXPECT_EQ(DecodeNotify({WM_NOTIFY, 0, 0}), nullptr);

    MINMAXINFO sizes{};
    DecodeMinMaxInfo({WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&sizes)})->ptMinTrackSize = {200, 100};
    EXPECT_EQ(Of(sizes.ptMinTrackSize), XY(200, 100));

    int creator = 0;
    const HWND focus = FakeHandle<HWND>(0x60ABC);
    const InitDialogArgs init =
        DecodeInitDialog({WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), reinterpret_cast<LPARAM>(&creator)});
    EXPECT_EQ(init.hFocus, focus);
    EXPECT_EQ(init.pInitParam, &creator);
}

TEST(MessageResult, HandledIsKeptApartFromTheAnswer)
{
    EXPECT_FALSE(MessageResult().IsHandled());
    EXPECT_FALSE(MessageResult::Unhandled().IsHandled());
    EXPECT_FALSE(MessageResult::HandledIf(false).IsHandled());

    // Handled with an answer of 0 is not the same as unhandled.
    EXPECT_TRUE(MessageResult::Handled().IsHandled());
    EXPECT_EQ(MessageResult::Handled().Value(), 0);
    EXPECT_TRUE(MessageResult::HandledIf(true).IsHandled());
    EXPECT_EQ(MessageResult::Handled(-1).Value(), -1);
    EXPECT_EQ(MessageResult::Handled(TRUE).Value(), 1);

    const HBRUSH brush = FakeHandle<HBRUSH>(0x70ABC);
    EXPECT_TRUE(MessageResult::Handled(brush).IsHandled());
    EXPECT_EQ(MessageResult::Handled(brush).Value(), 0x70ABC);
}

}  // namespace
