/*
 * Drives a Windows program from outside and observes it: starts it with its output piped back,
 * finds its windows by process id, posts or sends messages to them, reads screen pixels, and
 * prepares and inspects the registry. A Program is started once, watched through its window
 * lookups and output lines, and ended by WaitForExit or its destructor, while reader threads
 * collect the output. Most waits go through WaitUntil, which polls a condition until a deadline.
 * WriteLock, DpiSetting, DisplaySizeChange and ProgramCopy undo their changes in their
 * destructors, so their scope sets how long a change lasts. SetTallimerPath must come before a
 * start by default path or a ProgramCopy.
 */
#include "e2e_support.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <thread>

#include "top_down_dib.h"

namespace e2e {

namespace {

// Owns a registry key handle.
class Key {
public:
    Key() = default;
    ~Key()
    {
        // The handle is still null when the key could not be opened or was not asked for; there is
        // nothing to close then.
        if (m_key) {
            ::RegCloseKey(m_key);
        }
    }
    // A copy would close the same handle a second time.
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    // For the registry call to fill. It does not close a handle already held, so each Key serves
    // one open.
    HKEY* Out() { return &m_key; }
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// Returns the registry's error code rather than a bool, because WriteLock::Enforced has to tell a
// refusal from other failures.
LONG OpenKey(const std::wstring& subkey, REGSAM access, Key& key)
{
    return ::RegOpenKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0, access, key.Out());
}

// Opens the key when it is there and otherwise creates it, with the missing keys above it.
LONG CreateKey(const std::wstring& subkey, REGSAM access, Key& key)
{
    return ::RegCreateKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0, nullptr, 0, access, nullptr, key.Out(), nullptr);
}

// Gives a key that a WriteLock left behind (say, after a crash of the driver) full access again.
void Unlock(const std::wstring& subkey)
{
    Key key;
    // WRITE_DAC is the one right asked for: the owner keeps it on a locked key, while write access
    // would be refused. A missing key ends here too, with nothing to unlock.
    if (OpenKey(subkey, WRITE_DAC, key) != ERROR_SUCCESS) {
        return;
    }
    // The descriptor says that it has no DACL, which Windows takes as full access for everyone. A
    // DACL that is present but empty would refuse everyone instead.
    SECURITY_DESCRIPTOR open;
    ::InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
    ::SetSecurityDescriptorDacl(&open, FALSE, nullptr, FALSE);
    ::RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, &open);
}

// Empty until SetTallimerPath stores the converted path, in UTF-8.
std::string g_tallimerPath;  // a Windows path

// Wine hands a Linux path through unchanged; its drive Z: is the Linux root.
std::wstring WindowsPath(const std::string& path)
{
    std::wstring wide = Widen(path);
    // Looked at before the slashes are turned round, as a leading backslash would no longer show a
    // Linux path. "/opt/t.exe" becomes "Z:\opt\t.exe", while "C:/t.exe" just becomes "C:\t.exe".
    if (!wide.empty() && wide.front() == L'/') {
        wide.insert(0, L"Z:");
    }
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

// The driver's environment without TZ, plus TZ=value when one is given; as CreateProcessW wants it.
std::wstring EnvironmentBlock(const std::optional<std::string>& tz)
{
    std::wstring block;
    if (wchar_t* strings = ::GetEnvironmentStringsW()) {
        // Each entry ends with a null character and an empty entry ends the list, so the step is
        // the entry's length plus one.
        for (const wchar_t* entry = strings; *entry; entry += wcslen(entry) + 1) {
            const std::wstring text = entry;
            // With the search starting at 1, "=C:=C:\work" gives the name "=C:"; from 0 it would
            // give an empty name.
            const size_t equals = text.find(L'=', 1);  // a leading '=' belongs to the name ("=C:")
            const std::wstring name = text.substr(0, equals);
            // Environment names ignore case on Windows, so "tz" is dropped as well. Otherwise the
            // child could find an inherited zone beside the one given here.
            if (_wcsicmp(name.c_str(), L"TZ") == 0) {
                continue;
            }
            block += text;
            block += L'\0';
        }
        ::FreeEnvironmentStringsW(strings);
    }
    if (tz) {
        block += L"TZ=" + Widen(*tz);
        block += L'\0';
    }
    // A second null after the last entry's own marks the end of the block; without it
    // CreateProcessW would read on past the string.
    block += L'\0';
    return block;
}

// Reads one pipe to its end on a thread of its own, splitting it into stamped lines. The thread
// shares its state, so that it can be left behind when a stray process (a debugger that a crash
// started) keeps the pipe open past the time limit.
class LineReader {
public:
    explicit LineReader(HANDLE pipe) : m_state(std::make_shared<State>())
    {
        // The pipe handle passes to the thread, which closes it after the last read. The lambda
        // holds its own share of the state, so a detached thread can go on writing to it after the
        // reader is gone. `done` is set last, when the lines are complete.
        m_thread = std::thread([state = m_state, pipe] {
            Run(*state, pipe);
            ::CloseHandle(pipe);
            ::SetEvent(state->done);
        });
    }
    ~LineReader()
    {
        // Destroying a std::thread that is still joinable ends the whole process, so a thread that
        // does not finish in two seconds is detached.
        if (!Join(2000) && m_thread.joinable()) {
            m_thread.detach();
        }
    }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // True once the pipe has ended and every line is in.
    bool Join(int timeoutMs)
    {
        // Joined before, as when WaitForExit ran and the destructor now asks again.
        if (!m_thread.joinable()) {
            return true;
        }
        // The wait is on the event because std::thread::join has no time limit. Once the event is
        // set, the thread has nothing left to do but return, and the join below is short.
        if (::WaitForSingleObject(m_state->done, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) {
            return false;
        }
        m_thread.join();
        return true;
    }
    std::vector<Line> Lines() const
    {
        // The thread may be adding lines at this moment, so the copy is made under the lock. That
        // lets callers look at the output while the program still runs.
        std::lock_guard lock(m_state->mutex);
        return m_state->lines;
    }

private:
    struct State {
        // Manual reset: once set, the event stays set, so a later Join still sees it after an
        // earlier one has timed out.
        State() : done(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
        ~State() { ::CloseHandle(done); }
        State(const State&) = delete;
        State& operator=(const State&) = delete;

        std::mutex mutex;
        std::vector<Line> lines;
        HANDLE done;
    };

    static void Run(State& state, HANDLE pipe)
    {
        // Holds the start of a line whose end has not arrived yet; one line may come in several
        // reads.
        std::string pending;
        char buffer[4096];
        DWORD got = 0;
        // Blocks until there is output. ReadFile fails once the last write end of the pipe is
        // closed, and that is how the loop normally ends.
        while (::ReadFile(pipe, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
            // Taken once for each read, before the splitting, so lines that arrive together carry
            // the same time.
            const std::int64_t now = WallClockMs();
            pending.append(buffer, got);
            size_t end;
            // One read may bring several lines. "a\r\nb\nc" gives the lines "a" and "b" and leaves
            // "c" in pending for the next read.
            while ((end = pending.find('\n')) != std::string::npos) {
                std::string text = pending.substr(0, end);
                if (!text.empty() && text.back() == '\r') {
                    text.pop_back();
                }
                pending.erase(0, end + 1);
                // Locked for each line and not around ReadFile, which may block for as long as the
                // program is silent and would hold up Lines().
                std::lock_guard lock(state.mutex);
                state.lines.push_back({now, std::move(text)});
            }
        }
        // Output that ended without a line end still counts as a line. Its time is that of the
        // pipe's end, not of the read that brought it.
        if (!pending.empty()) {
            std::lock_guard lock(state.mutex);
            state.lines.push_back({WallClockMs(), std::move(pending)});
        }
    }

    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

// Travels through EnumWindows as the LPARAM. className is borrowed and has to outlive the
// enumeration.
struct EnumState {
    DWORD pid;
    const char* className;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lParam)
{
    auto* state = reinterpret_cast<EnumState*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid == state->pid && ClassName(hwnd) == state->className) {
        state->windows.push_back(hwnd);
    }
    // Asks for the next window; FALSE would end the enumeration at this one.
    return TRUE;
}

}  // namespace

std::wstring Widen(const std::string& text)
{
    // MultiByteToWideChar treats a length of 0 as an error, so the empty text is answered here.
    if (text.empty()) {
        return {};
    }
    // The first call measures, the second converts. As the length is passed, no terminator is
    // counted and null characters inside the text are carried over.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// The way back from Widen, UTF-16 to UTF-8, with the same two calls and the same early answer for
// an empty text.
std::string Narrow(const std::wstring& text)
{
    if (text.empty()) {
        return {};
    }
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                          nullptr);
    return narrow;
}

// ---- The settings store

std::ostream& operator<<(std::ostream& out, const RegValue& value)
{
    // Dword(1) prints as "{type 4, 01 00 00 00}", so a failed comparison shows the stored bytes.
    out << "{type " << value.type << ",";
    for (const std::uint8_t byte : value.bytes) {
        // The width holds for one output only and is set again for each byte. The cast makes the
        // stream print a number; a uint8_t would come out as a character.
        out << ' ' << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(byte);
    }
    // Puts base and fill back, or later numbers on the same stream would come out in hexadecimal.
    return out << std::dec << std::setfill(' ') << "}";
}

RegValue Dword(std::int32_t value)
{
    // Shifted as unsigned, so that negative values have a defined bit pattern: -1 gives ff ff ff
    // ff, and 258 gives 02 01 00 00, low byte first as the registry keeps it.
    const auto bits = static_cast<std::uint32_t>(value);
    return {REG_DWORD,
            {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
             static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)}};
}

RegValue Qword(std::uint64_t value)
{
    RegValue result{REG_QWORD, {}};
    // Shifts of 0, 8 and so on up to 56 give eight bytes, the lowest first.
    for (int shift = 0; shift < 64; shift += 8) {
        result.bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    return result;
}

RegValue Sz(const std::string& text)
{
    const std::wstring wide = Widen(text);
    const auto* begin = reinterpret_cast<const std::uint8_t*>(wide.c_str());
    // The one more is the terminating null, which belongs to the size of a REG_SZ value: "a" is
    // stored as 61 00 00 00.
    return {REG_SZ, std::vector<std::uint8_t>(begin, begin + (wide.size() + 1) * sizeof(wchar_t))};
}

RegValue Binary(std::vector<std::uint8_t> bytes) { return {REG_BINARY, std::move(bytes)}; }

// Does not check that the bytes fit the type, so a case can store, say, a REG_DWORD of three
// bytes.
RegValue Raw(DWORD type, std::vector<std::uint8_t> bytes) { return {type, std::move(bytes)}; }

// Access is given back before the delete, since a key left locked would refuse it. Keys that do
// not exist are passed over, so it can be called on an empty store.
void ClearStore()
{
    Unlock(Widen(kConfigKey));
    Unlock(Widen(kAppKey));
    Unlock(Widen(kVendorKey));
    ::RegDeleteTreeW(HKEY_CURRENT_USER, Widen(kVendorKey).c_str());
}

// Clears first, so that values of an earlier case do not mix with the given ones. An empty map
// still leaves the key itself, without values; PrepareStoreOrNoKey leaves no key in that case.
void PrepareStore(const RegValues& values)
{
    ClearStore();
    Key key;
    CreateKey(Widen(kConfigKey), KEY_SET_VALUE, key);
    for (const auto& [name, value] : values) {
        ::RegSetValueExW(key.Get(), Widen(name).c_str(), 0, value.type, value.bytes.data(),
                         static_cast<DWORD>(value.bytes.size()));
    }
}

void PrepareStoreOrNoKey(const RegValues& values)
{
    if (values.empty()) {
        ClearStore();
    } else {
        PrepareStore(values);
    }
}

// Sets one value and leaves the others as they are, unlike PrepareStore. The key is created when
// missing.
void WriteValue(const std::string& name, const RegValue& value)
{
    Key key;
    CreateKey(Widen(kConfigKey), KEY_SET_VALUE, key);
    ::RegSetValueExW(key.Get(), Widen(name).c_str(), 0, value.type, value.bytes.data(),
                     static_cast<DWORD>(value.bytes.size()));
}

// Nothing when the key cannot be opened, an empty map when it is there without values; the two
// mean different things to a case about a first start.
std::optional<RegValues> ReadStore()
{
    Key key;
    if (OpenKey(Widen(kConfigKey), KEY_QUERY_VALUE, key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // Asked for once, to size the buffers below: the longest name in characters, without its null,
    // and the largest data in bytes.
    DWORD count = 0;
    DWORD maxName = 0;
    DWORD maxData = 0;
    ::RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &maxName, &maxData,
                       nullptr, nullptr);
    RegValues values;
    for (DWORD index = 0; index < count; ++index) {
        std::wstring name(maxName + 1, L'\0');
        // One byte more than needed, so that data() points at real storage even when the values
        // are all empty.
        std::vector<std::uint8_t> data(maxData + 1);
        // Set anew for each value, because RegEnumValueW replaces both sizes with those of the
        // value it has read.
        DWORD nameLength = maxName + 1;
        DWORD dataSize = maxData + 1;
        DWORD type = 0;
        if (::RegEnumValueW(key.Get(), index, name.data(), &nameLength, nullptr, &type, data.data(), &dataSize) !=
            ERROR_SUCCESS) {
            // The program may be writing at the same time, so a value can have gone or grown since
            // the count was taken. It is left out of this reading; WaitForStore reads again.
            continue;
        }
        // The length comes back without the null, so this cuts off the terminator and the unused
        // rest.
        name.resize(nameLength);
        data.resize(dataSize);
        values[Narrow(name)] = {type, std::move(data)};
    }
    return values;
}

// False also when the key is there but may not be read.
bool KeyExists(const std::string& subkey)
{
    Key key;
    return OpenKey(Widen(subkey), KEY_QUERY_VALUE, key) == ERROR_SUCCESS;
}

// Puts a read-only DACL on the key after saving the old one for the destructor. A step that fails
// returns before m_locked is assigned, so callers ask Enforced() whether the lock holds.
WriteLock::WriteLock(const std::string& subkey) : m_subkey(Widen(subkey))
{
    {
        // Makes sure there is a key to lock; the inner scope closes this handle before the key is
        // opened again with other rights.
        Key created;
        CreateKey(m_subkey, KEY_QUERY_VALUE, created);
    }
    Key key;
    // READ_CONTROL to save the present DACL, WRITE_DAC to replace it. Rights are checked when a
    // key is opened, so both are asked for at once.
    if (OpenKey(m_subkey, READ_CONTROL | WRITE_DAC, key) != ERROR_SUCCESS) {
        return;
    }
    // With a size of 0 the first call copies nothing and reports the size needed.
    DWORD size = 0;
    ::RegGetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, nullptr, &size);
    m_oldSecurity.resize(size);
    if (size == 0 ||
        ::RegGetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, m_oldSecurity.data(), &size) != ERROR_SUCCESS) {
        return;
    }

    // Everyone may read, nobody may write; the owner keeps the right to give write access back.
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    if (!::AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone)) {
        return;
    }
    // Room for the header, one entry and its SID. ACCESS_ALLOWED_ACE already counts the first four
    // bytes of the SID, so the buffer is slightly larger than it has to be.
    std::vector<std::uint8_t> aclBuffer(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + ::GetLengthSid(everyone));
    auto* acl = reinterpret_cast<ACL*>(aclBuffer.data());
    ::InitializeAcl(acl, static_cast<DWORD>(aclBuffer.size()), ACL_REVISION);
    ::AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ, everyone);
    // The descriptor points into aclBuffer, which therefore has to live until the key has taken
    // it. The protected flag keeps entries inherited from the parent key, which might allow
    // writing, out of the DACL.
    SECURITY_DESCRIPTOR readOnly;
    ::InitializeSecurityDescriptor(&readOnly, SECURITY_DESCRIPTOR_REVISION);
    ::SetSecurityDescriptorDacl(&readOnly, TRUE, acl, FALSE);
    ::SetSecurityDescriptorControl(&readOnly, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
    m_locked = ::RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, &readOnly) == ERROR_SUCCESS;
    ::FreeSid(everyone);
}

// Opening with WRITE_DAC alone works on the locked key, as its owner keeps that right. The saved
// descriptor then replaces the read-only one.
WriteLock::~WriteLock()
{
    if (!m_locked) {
        return;
    }
    Key key;
    if (OpenKey(m_subkey, WRITE_DAC, key) == ERROR_SUCCESS) {
        ::RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, m_oldSecurity.data());
    }
}

// Tries the two kinds of writing instead of relying on m_locked, because an accepted DACL need not
// bind the account the driver runs under. Another error, such as a missing key, does not count as
// a refusal.
bool WriteLock::Enforced() const
{
    if (!m_locked) {
        return false;
    }
    Key setValue;
    Key createSubkey;
    return OpenKey(m_subkey, KEY_SET_VALUE, setValue) == ERROR_ACCESS_DENIED &&
           OpenKey(m_subkey, KEY_CREATE_SUB_KEY, createSubkey) == ERROR_ACCESS_DENIED;
}

// ---- Time

std::int64_t WallClockMs()
{
    using PreciseTime = VOID(WINAPI*)(LPFILETIME);
    // Windows 8 and Wine have the precise clock; the plain one is the fallback.
    static const auto precise = reinterpret_cast<PreciseTime>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "GetSystemTimePreciseAsFileTime")));
    // The lookup above runs once, on the first call; the initialisation of a static local is
    // guarded, which matters because the reader threads call this as well.
    FILETIME now;
    if (precise) {
        precise(&now);
    } else {
        ::GetSystemTimeAsFileTime(&now);
    }
    // A FILETIME counts steps of 100 ns since 1601 in two halves of 32 bits. The high half is
    // widened before the shift, or its bits would be lost.
    const std::int64_t ticks = (static_cast<std::int64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
    // 10,000 steps make a millisecond: a time 10,000,000 steps after the start of 1970 gives 1000.
    return (ticks - kTicksFrom1601To1970) / 10000;
}

// Checks before it sleeps, so a condition already met costs no wait, and a time limit of 0 still
// gets a check. The condition may run many times and has to bear that.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs)
{
    const std::int64_t deadline = WallClockMs() + timeoutMs;
    for (;;) {
        if (condition()) {
            return true;
        }
        if (WallClockMs() >= deadline) {
            // The condition may have come true between the check above and the look at the clock,
            // so it gets one last chance.
            return condition();
        }
        ::Sleep(static_cast<DWORD>(pollMs));
    }
}

// ---- The clipboard

std::optional<std::string> ClipboardText(DWORD since, int timeoutMs)
{
    // Set inside the poll; stays empty when no text arrives in time. `since` is the sequence
    // number from before the copy, which tells new contents from old.
    std::optional<std::string> text;
    WaitUntil(
        [&] {
            // Not copied yet, or the copy still holds the clipboard.
            if (::GetClipboardSequenceNumber() == since || !::OpenClipboard(nullptr)) {
                return false;
            }
            // The handle belongs to the clipboard: the text has to be copied out before
            // CloseClipboard, and the handle is not freed here.
            if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
                if (const auto* wide = static_cast<const wchar_t*>(::GlobalLock(data))) {
                    text = Narrow(wide);
                    ::GlobalUnlock(data);
                }
            }
            ::CloseClipboard();
            // A clipboard that has changed but holds no text yet, for instance just emptied, is
            // polled again.
            return text.has_value();
        },
        timeoutMs);
    return text;
}

// Returns what was read last, equal or not, so the caller's comparison can show the difference. A
// missing key counts as an empty map here, so the two cannot be told apart by the result.
RegValues WaitForStore(const RegValues& expected, int timeoutMs)
{
    RegValues seen;
    WaitUntil(
        [&] {
            seen = ReadStore().value_or(RegValues{});
            return seen == expected;
        },
        timeoutMs);
    return seen;
}

// ---- The program

void SetTallimerPath(const std::string& path) { g_tallimerPath = Narrow(WindowsPath(path)); }

const std::string& TallimerPath() { return g_tallimerPath; }

// Defined here, since LineReader is known only in this file.
struct Program::Pipes {
    std::unique_ptr<LineReader> out;
    std::unique_ptr<LineReader> err;
};

// Defined after Pipes, like the destructor, because destroying the pointer to it needs the
// complete type.
Program::Program() = default;

Program::~Program()
{
    // Comes first: with the processes gone the pipes end, and the readers destroyed next finish at
    // once instead of running into their time limit.
    Kill();
    m_pipes.reset();
    if (m_process) {
        ::CloseHandle(m_process);
    }
    if (m_job) {
        ::CloseHandle(m_job);
    }
}

bool Program::Start(const StartOptions& options)
{
    // One object starts one program. The handle is kept after the program has ended, so a second
    // Start is refused then too.
    if (m_process) {
        return false;
    }
    // Only the child's ends are inheritable, so that each pipe ends when the child does.
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    if (!::CreatePipe(&outRead, &outWrite, &inherit, 0)) {
        return false;
    }
    if (!::CreatePipe(&errRead, &errWrite, &inherit, 0)) {
        ::CloseHandle(outRead);
        ::CloseHandle(outWrite);
        return false;
    }
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    // Gives the program an input that is at its end from the start, so that it neither waits for
    // the driver's input nor takes from it.
    HANDLE nul =
        ::CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nul;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;

    // Quoted, because the path may hold spaces and CreateProcessW finds the program in the command
    // line when it gets no separate name. It is a string of its own since CreateProcessW may write
    // into it.
    std::wstring commandLine = Widen(options.commandLine.empty() ? "\"" + g_tallimerPath + "\"" : options.commandLine);
    std::wstring environment = EnvironmentBlock(options.tz);
    PROCESS_INFORMATION process{};
    // Without CREATE_UNICODE_ENVIRONMENT the block would be read as ANSI text.
    const DWORD flags = CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED;  // resumed once it is in its job
    // Inherits handles, which the pipes need. The driver's copies of the write ends are closed
    // straight after, whether or not this worked; a copy left open would keep the readers from
    // seeing the end.
    const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, flags,
                                          environment.data(), nullptr, &startup, &process);
    ::CloseHandle(outWrite);
    ::CloseHandle(errWrite);
    if (nul != INVALID_HANDLE_VALUE) {
        ::CloseHandle(nul);
    }
    if (!started) {
        ::CloseHandle(outRead);
        ::CloseHandle(errRead);
        return false;
    }
    // In a job of its own, whatever the program starts (Wine's debugger after a crash) ends with it.
    m_job = ::CreateJobObjectA(nullptr, nullptr);
    // A program that cannot be put in a job still runs. m_job is null then, and Kill ends just the
    // process itself.
    if (m_job) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        ::SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits, sizeof(limits));
        if (!::AssignProcessToJobObject(m_job, process.hProcess)) {
            ::CloseHandle(m_job);
            m_job = nullptr;
        }
    }
    ::ResumeThread(process.hThread);
    ::CloseHandle(process.hThread);
    // While this handle is open Windows does not give the process id to another process, so window
    // searches by m_pid cannot hit a stranger, even after the program has ended.
    m_process = process.hProcess;
    m_pid = process.dwProcessId;
    m_pipes = std::make_unique<Pipes>();
    // From here on the readers' threads own the read ends and close them.
    m_pipes->out = std::make_unique<LineReader>(outRead);
    m_pipes->err = std::make_unique<LineReader>(errRead);
    return true;
}

// A wait of 0 only asks: WAIT_TIMEOUT means that the process has not ended. False before Start.
bool Program::Running() const { return m_process && ::WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT; }

// The lines so far, or none before Start. They are complete only once the pipe has ended, which
// WaitForExit waits for.
std::vector<Line> Program::Stdout() const { return m_pipes ? m_pipes->out->Lines() : std::vector<Line>{}; }

std::vector<Line> Program::Stderr() const { return m_pipes ? m_pipes->err->Lines() : std::vector<Line>{}; }

// "#32770" is the window class of dialogs. The panel is the visible one without an owner; message
// boxes and dialogs opened from it have an owner and are passed over.
HWND Program::Panel() const
{
    for (HWND hwnd : TopLevelWindows(m_pid, "#32770")) {
        if (!Owner(hwnd) && Visible(hwnd)) {
            return hwnd;
        }
    }
    return nullptr;
}

HWND Program::WaitForPanel(int timeoutMs) const
{
    HWND panel = nullptr;
    // Gives up early when the program has ended, so a failed start does not use up the time limit.
    // The wait then succeeds as well, so the result is the window, not WaitUntil's answer.
    WaitUntil([&] { return (panel = Panel()) != nullptr || !Running(); }, timeoutMs);
    return panel;
}

HWND Program::DialogOwnedBy(HWND owner) const
{
    for (HWND hwnd : TopLevelWindows(m_pid, "#32770")) {
        if (Owner(hwnd) == owner && Visible(hwnd)) {
            return hwnd;
        }
    }
    return nullptr;
}

HWND Program::WaitForDialogOwnedBy(HWND owner, int timeoutMs) const
{
    HWND dialog = nullptr;
    // As in WaitForPanel, the end of the program ends the wait with a null dialog.
    WaitUntil([&] { return (dialog = DialogOwnedBy(owner)) != nullptr || !Running(); }, timeoutMs);
    return dialog;
}

// Posts and returns before the panel has acted on it; WaitForExit waits for the effect. False when
// there is no panel to post to.
bool Program::CloseWithCancel() const
{
    HWND panel = Panel();
    return panel && Post(panel, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// Nothing when the program was not started or had to be killed at the time limit; otherwise its
// own exit code.
std::optional<DWORD> Program::WaitForExit(int timeoutMs)
{
    if (!m_process) {
        return std::nullopt;
    }
    if (::WaitForSingleObject(m_process, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) {
        Kill();
        // The readers are waited for even after a kill, so that Stderr() then holds what the
        // program wrote before it hung.
        JoinReaders();
        return std::nullopt;
    }
    // The process has ended but a pipe has not. Killing the job ends the process that holds it,
    // and the readers get a second chance.
    if (!JoinReaders()) {
        // Something the program started still holds its output open.
        Kill();
        JoinReaders();
    }
    // Read after the possible Kill above. The program had ended by itself before that, so its code
    // stands and is not replaced by kKilledStatus.
    DWORD code = 0;
    ::GetExitCodeProcess(m_process, &code);
    return code;
}

void Program::Kill()
{
    // Done even when the program itself has ended, since others it started may still run in the
    // job. Without a job only the program can be ended.
    if (m_job) {
        ::TerminateJobObject(m_job, kKilledStatus);
    } else if (Running()) {
        ::TerminateProcess(m_process, kKilledStatus);
    }
    // Termination goes on after the call has returned; the wait lets the process really go before
    // its files or output are looked at.
    if (m_process) {
        ::WaitForSingleObject(m_process, 5000);
    }
}

bool Program::JoinReaders()
{
    if (!m_pipes) {
        return true;
    }
    // Both are joined before the results are combined, so a standard output that does not end does
    // not keep the error output from being waited for.
    const bool out = m_pipes->out->Join(2000);
    const bool err = m_pipes->err->Join(2000);
    return out && err;
}

// ---- Windows of another process

std::vector<HWND> TopLevelWindows(DWORD pid, const char* className)
{
    // EnumWindows returns after the last callback, so the state can live on the stack.
    EnumState state{pid, className, {}};
    ::EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&state));
    return state.windows;
}

std::string ClassName(HWND hwnd)
{
    char name[256] = {};
    const int length = ::GetClassNameA(hwnd, name, sizeof(name));
    // A window that is already gone gives an empty name, which matches no class looked for here.
    return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

// Asks with messages because GetWindowText does not fetch the text of a control in another
// process. The system carries the WM_GETTEXT buffer across. Each of the two messages has the full
// time limit, and nothing is returned when one goes unanswered.
std::optional<std::string> WindowText(HWND hwnd, int timeoutMs)
{
    const auto length = Send(hwnd, WM_GETTEXTLENGTH, 0, 0, timeoutMs);
    if (!length) {
        return std::nullopt;
    }
    // WM_GETTEXTLENGTH may count more than WM_GETTEXT copies, never less.
    std::string text(static_cast<size_t>(*length) + 1, '\0');
    const auto copied = Send(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), timeoutMs);
    if (!copied) {
        return std::nullopt;
    }
    // The count copied leaves out the null. The bound drops the extra character kept for it and
    // holds even if a window reports more than it was given room for.
    text.resize(std::min(static_cast<size_t>(*copied), text.size() - 1));
    return text;
}

// Nothing both when the control is missing and when it does not answer.
std::optional<std::string> ControlText(HWND dialog, int id, int timeoutMs)
{
    HWND control = ::GetDlgItem(dialog, id);
    if (!control) {
        return std::nullopt;
    }
    return WindowText(control, timeoutMs);
}

RECT WindowRect(HWND hwnd)
{
    RECT rect{};
    ::GetWindowRect(hwnd, &rect);
    return rect;
}

// GetClientRect counts from the window's own corner, so its left and top are 0. The two corners
// are mapped together as two POINTs; a null target means the screen.
RECT ClientRectOnScreen(HWND hwnd)
{
    RECT rect{};
    ::GetClientRect(hwnd, &rect);
    ::MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LONG Style(HWND hwnd) { return ::GetWindowLongA(hwnd, GWL_STYLE); }

LONG ExStyle(HWND hwnd) { return ::GetWindowLongA(hwnd, GWL_EXSTYLE); }

bool Enabled(HWND hwnd) { return ::IsWindowEnabled(hwnd) != FALSE; }

bool Visible(HWND hwnd) { return ::IsWindowVisible(hwnd) != FALSE; }

// Null for a window without an owner, which is how the panel is told from the dialogs it opens.
HWND Owner(HWND hwnd) { return ::GetWindow(hwnd, GW_OWNER); }

// GetFocus knows only the focus of the calling thread, so the window's own thread is asked about.
// cbSize has to be set or the call fails.
HWND FocusOf(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// ---- Messages

bool Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // True means that the message is in the queue, not that it has been handled.
    return ::PostMessageA(hwnd, message, wParam, lParam) != FALSE;
}

// Waits for the answer. Nothing when the window hangs, is gone or takes too long, which keeps that
// apart from an answer of 0.
std::optional<LRESULT> Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int timeoutMs)
{
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutA(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG, static_cast<UINT>(timeoutMs),
                               &result)) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(result);
}

bool PostSysCommand(HWND hwnd, UINT command) { return Post(hwnd, WM_SYSCOMMAND, command, 0); }

// Passes the control's handle along, as the control's own notification does; it is null when the
// dialog has no such control.
bool PostCommand(HWND dialog, int id, int notification)
{
    return Post(dialog, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// Posted, so that a click which opens a modal dialog does not hold the driver until that dialog is
// closed.
bool PostClick(HWND dialog, int id)
{
    HWND control = ::GetDlgItem(dialog, id);
    return control && Post(control, BM_CLICK);
}

// Lets the window act as if its timer had fired, without waiting for the interval.
bool PostTimer(HWND hwnd, UINT_PTR timerId) { return Post(hwnd, WM_TIMER, timerId, 0); }

bool PressKey(HWND window, WPARAM key, const std::function<bool()>& done, int timeoutMs, LPARAM down)
{
    // A key-up message has bits 30 and 31 set: the key was down before and is now being released.
    // A `down` of 1 gives 0xC0000001.
    const auto up = static_cast<LPARAM>(static_cast<std::uint32_t>(down) | 0xC0000000u);
    // Stops at the first step that fails. Since posting does not wait, `done` is polled for the
    // effect of the key.
    return Post(window, WM_KEYDOWN, key, down) && Post(window, WM_KEYUP, key, up) && WaitUntil(done, timeoutMs);
}

// ---- Pixels

std::ostream& operator<<(std::ostream& out, const Rgb& colour)
{
    return out << '(' << colour.red << ", " << colour.green << ", " << colour.blue << ')';
}

// A COLORREF keeps red in its lowest byte, so the three parts are taken out by macro rather than
// read as RRGGBB.
Rgb FromColorRef(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

namespace {
// The relative luminance of WCAG, from 0 for black to 1 for white: each channel is made linear,
// then weighted by how bright the eye finds it.
double Luminance(const Rgb& colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red) + 0.7152 * channel(colour.green) + 0.0722 * channel(colour.blue);
}
}  // namespace

// The WCAG contrast ratio. The lighter colour goes on top, so the order of the arguments does not
// matter: 1 for equal colours, (1 + 0.05) / (0 + 0.05) = 21 for black and white.
double Contrast(const Rgb& a, const Rgb& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Finds the colour a text is drawn in. Smoothed edges mix ink and background and so contrast less
// than a full stroke: of white, mid grey and black pixels on white it returns black. Without
// pixels it returns the background, as if no ink were there.
Rgb InkOn(const std::vector<Rgb>& pixels, const Rgb& background)
{
    if (pixels.empty()) {
        return background;
    }
    return *std::max_element(pixels.begin(), pixels.end(), [&](const Rgb& a, const Rgb& b) {
        return Contrast(a, background) < Contrast(b, background);
    });
}

Rgb SystemColour(int index) { return FromColorRef(::GetSysColor(index)); }

void BringToTop(HWND hwnd, int settleMs)
{
    ::SetForegroundWindow(hwnd);
    ::BringWindowToTop(hwnd);
    ::Sleep(static_cast<DWORD>(settleMs));
}

// Reads what the screen shows, which is another window's colour when one lies on top. A point that
// cannot be read gives -1 in each channel, which no real colour equals.
Rgb ScreenPixel(POINT screen)
{
    HDC dc = ::GetDC(nullptr);
    const COLORREF colour = ::GetPixel(dc, screen.x, screen.y);
    ::ReleaseDC(nullptr, dc);
    return colour == CLR_INVALID ? Rgb{-1, -1, -1} : FromColorRef(colour);
}

// Counted from the client area's corner. The window has to be in front at that point, or the pixel
// belongs to whatever covers it.
Rgb ClientPixel(HWND hwnd, POINT client)
{
    ::ClientToScreen(hwnd, &client);
    return ScreenPixel(client);
}

// Returns the last colours seen, in the order of the points, whether or not they match;
// ShowsColour compares them again and prints them. With no points it returns at once, empty.
std::vector<Rgb> WaitForColour(const std::vector<POINT>& screenPoints, Rgb expected, int timeoutMs)
{
    std::vector<Rgb> seen;
    WaitUntil(
        [&] {
            // Each poll starts over, so the result is one look at the points and not a mixture of
            // several.
            seen.clear();
            for (const POINT point : screenPoints) {
                seen.push_back(ScreenPixel(point));
            }
            return std::all_of(seen.begin(), seen.end(), [&](const Rgb& colour) { return colour == expected; });
        },
        timeoutMs, 50);
    return seen;
}

std::vector<POINT> PanelBackgroundPoints(HWND panel)
{
    // The first row starts 6 dialog units down and the names 4 units in: some 9 and 6 pixels
    // with the panel's font. Two pixels in from the edge is clear of both at any font size.
    const RECT client = ClientRectOnScreen(panel);
    const LONG width = client.right - client.left;
    const LONG height = client.bottom - client.top;
    // In a client area 200 wide the last column is 199, so width - 3 = 197 lies two pixels in from
    // it, as 2 does from column 0.
    const std::vector<POINT> offsets = {
        {2, 2}, {width / 2, 2}, {width - 3, 2}, {2, height / 2}, {2, height - 3},
    };
    std::vector<POINT> points;
    for (const POINT offset : offsets) {
        points.push_back({client.left + offset.x, client.top + offset.y});
    }
    return points;
}

// Row by row from the top left, so the pixel at (x, y) of the area is entry y * width + x. Empty
// when the area is empty or the copy fails.
std::vector<Rgb> CaptureScreen(const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) {
        return {};
    }
    BITMAPINFO info = TopDownDib(width, height);
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<Rgb> pixels;
    if (memory && bitmap && bits) {
        // The old bitmap is kept to be selected back at the end, because a bitmap still selected
        // into a device context must not be deleted.
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        if (::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY)) {
            ::GdiFlush();
            // GDI may hold drawing back in a batch, hence the flush before the memory is read
            // directly. Four bytes a pixel leave no padding between rows, so one index runs
            // through the whole picture.
            const auto* quads = static_cast<const RGBQUAD*>(bits);
            pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
            for (size_t i = 0; i < static_cast<size_t>(width) * static_cast<size_t>(height); ++i) {
                pixels.push_back({quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue});
            }
        }
        ::SelectObject(memory, old);
    }
    if (bitmap) {
        ::DeleteObject(bitmap);
    }
    if (memory) {
        ::DeleteDC(memory);
    }
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

// ---- The desktop around the program

std::string ToWindowsPath(const std::string& path) { return Narrow(WindowsPath(path)); }

std::optional<DWORD> EndSession(int timeoutMs)
{
    // No handles are passed on: wineboot might start a service that would hold them open.
    std::wstring commandLine = L"wineboot.exe --end-session --shutdown";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        return std::nullopt;
    }
    ::CloseHandle(process.hThread);
    // Stays empty when wineboot does not finish in time; the status it is then killed with is not
    // reported.
    std::optional<DWORD> status;
    if (::WaitForSingleObject(process.hProcess, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0) {
        DWORD code = 0;
        ::GetExitCodeProcess(process.hProcess, &code);
        status = code;
    } else {
        ::TerminateProcess(process.hProcess, Program::kKilledStatus);
        ::WaitForSingleObject(process.hProcess, 5000);
    }
    ::CloseHandle(process.hProcess);
    return status;
}

bool BroadcastTimeChange(int timeoutMs)
{
    DWORD_PTR result = 0;
    // With HWND_BROADCAST the time limit counts for each top-level window in turn, so the whole
    // call can take longer than timeoutMs.
    return ::SendMessageTimeoutW(HWND_BROADCAST, WM_TIMECHANGE, 0, 0, SMTO_ABORTIFHUNG, static_cast<UINT>(timeoutMs),
                                 &result) != 0;
}

std::ostream& operator<<(std::ostream& out, const ScreenSize& size) { return out << size.width << 'x' << size.height; }

ScreenSize PrimaryScreenSize() { return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

std::vector<ScreenSize> DisplaySizes()
{
    std::vector<ScreenSize> sizes;
    DEVMODEW mode{};
    mode.dmSize = sizeof(mode);
    // The call fails past the last mode, which ends the loop.
    for (DWORD index = 0; ::EnumDisplaySettingsW(nullptr, index, &mode); ++index) {
        const ScreenSize size{static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight)};
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) {
            sizes.push_back(size);  // the same size comes again for each colour depth
        }
    }
    return sizes;
}

LONG ChangeDisplaySize(const ScreenSize& size)
{
    DEVMODEW mode{};
    mode.dmSize = sizeof(mode);
    mode.dmPelsWidth = static_cast<DWORD>(size.width);
    mode.dmPelsHeight = static_cast<DWORD>(size.height);
    // Only the fields named here are taken from the mode; colour depth and frequency are not asked
    // for.
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    // Not CDS_UPDATEREGISTRY: the registry keeps the size to come back to.
    return ::ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr);
}

// A null mode goes back to the one in the registry, which ChangeDisplaySize has left alone.
LONG RestoreDisplaySize() { return ::ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr); }

DisplaySizeChange::DisplaySizeChange(const ScreenSize& size) : m_result(ChangeDisplaySize(size)) {}

DisplaySizeChange::~DisplaySizeChange()
{
    // When the change was refused, the display still has its old size and is not switched again.
    if (m_result == DISP_CHANGE_SUCCESSFUL) {
        RestoreDisplaySize();
    }
}

std::ostream& operator<<(std::ostream& out, const Monitor& monitor)
{
    return out << '{' << monitor.left << ',' << monitor.top << ' ' << monitor.width << 'x' << monitor.height
               << (monitor.primary ? " primary}" : "}");
}

namespace {

BOOL CALLBACK CollectMonitor(HMONITOR handle, HDC, LPRECT, LPARAM lParam)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoW(handle, &info)) {
        const RECT& r = info.rcMonitor;
        // lParam carries the vector from Monitors(). A monitor to the left of the primary has
        // negative coordinates: from left -1280 to right 0 the width is 0 - (-1280) = 1280.
        reinterpret_cast<std::vector<Monitor>*>(lParam)->push_back(
            {r.left, r.top, r.right - r.left, r.bottom - r.top, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    return TRUE;
}

constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kLogPixels[] = L"LogPixels";

}  // namespace

std::vector<Monitor> Monitors()
{
    std::vector<Monitor> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

// Remembers the value found and then writes the new one. m_old stays empty when there was none, or
// none of the expected type and size. Programs have to be started after this to see the new value.
DpiSetting::DpiSetting(DWORD dpi)
{
    Key key;
    if (CreateKey(kDesktopKey, KEY_QUERY_VALUE | KEY_SET_VALUE, key) != ERROR_SUCCESS) {
        return;
    }
    DWORD old = 0;
    DWORD type = 0;
    DWORD size = sizeof(old);
    if (::RegQueryValueExW(key.Get(), kLogPixels, nullptr, &type, reinterpret_cast<BYTE*>(&old), &size) ==
            ERROR_SUCCESS &&
        type == REG_DWORD && size == sizeof(old)) {
        m_old = old;
    }
    m_applied = ::RegSetValueExW(key.Get(), kLogPixels, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                                 sizeof(dpi)) == ERROR_SUCCESS;
}

DpiSetting::~DpiSetting()
{
    if (!m_applied) {
        return;
    }
    Key key;
    if (OpenKey(kDesktopKey, KEY_SET_VALUE, key) != ERROR_SUCCESS) {
        return;
    }
    // A value that was there is written back; one that was not is removed, as leaving the test's
    // DPI would affect later programs.
    if (m_old) {
        ::RegSetValueExW(key.Get(), kLogPixels, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*m_old), sizeof(*m_old));
    } else {
        ::RegDeleteValueW(key.Get(), kLogPixels);
    }
}

// ---- The log-on entry

std::optional<RegValue> ReadRunEntry()
{
    Key key;
    if (OpenKey(Widen(kRunKey), KEY_QUERY_VALUE, key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::wstring name = Widen(kRunValueName);
    DWORD type = 0;
    // The first query passes no buffer and learns type and size; the second fetches the data.
    DWORD size = 0;
    if (::RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    RegValue value{type, std::vector<std::uint8_t>(size)};
    if (::RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, value.bytes.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.type = type;
    // The entry may have become shorter between the two queries, so type and size follow the
    // second. If it grew, that query failed and nothing was returned.
    value.bytes.resize(size);
    return value;
}

void WriteRunEntry(const RegValue& value)
{
    Key key;
    CreateKey(Widen(kRunKey), KEY_SET_VALUE, key);
    ::RegSetValueExW(key.Get(), Widen(kRunValueName).c_str(), 0, value.type, value.bytes.data(),
                     static_cast<DWORD>(value.bytes.size()));
}

void DeleteRunEntry()
{
    Key key;
    // Opened, not created: without the key there is no entry to remove. Only the one value goes,
    // since other programs keep theirs under the same key.
    if (OpenKey(Widen(kRunKey), KEY_SET_VALUE, key) == ERROR_SUCCESS) {
        ::RegDeleteValueW(key.Get(), Widen(kRunValueName).c_str());
    }
}

// ---- Copies of the program and processes found by their image

ProgramCopy::ProgramCopy(const std::string& folder, const std::string& fileName)
{
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
    // GetTempPathW returns 0 on failure and the size it needs when the buffer is too small;
    // neither leaves a usable path.
    if (length == 0 || length > MAX_PATH) {
        return;
    }
    // The temporary path ends in a backslash, so the folder's name can follow directly.
    const std::wstring wideFolder = std::wstring(temp, length) + Widen(folder);
    // A folder left by an earlier run is used again.
    if (!::CreateDirectoryW(wideFolder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        return;
    }
    // Recorded as soon as the folder is there, so the destructor removes it even when the copy
    // below fails.
    m_folder = Narrow(wideFolder);
    const std::wstring widePath = wideFolder + L"\\" + Widen(fileName);
    m_path = Narrow(widePath);
    // FALSE lets the copy replace a file of that name left by an earlier run.
    m_made = ::CopyFileW(Widen(TallimerPath()).c_str(), widePath.c_str(), FALSE) != FALSE;
}

ProgramCopy::~ProgramCopy()
{
    // The file goes before its folder, because RemoveDirectoryW takes only an empty one. A file
    // that was not there ends the wait at once.
    if (!m_path.empty()) {
        // A program that has just ended may hold its image a moment longer.
        WaitUntil([&] { return ::DeleteFileW(Widen(m_path).c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND; },
                  3000, 100);
    }
    if (!m_folder.empty()) {
        ::RemoveDirectoryW(Widen(m_folder).c_str());
    }
}

std::string ProcessImage(DWORD pid)
{
    // The limited right is enough to ask for the image and is granted for more processes than the
    // full one. When it is refused the result is empty.
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) {
        return {};
    }
    // Large enough for the longest path Windows allows. `size` goes in as the room and comes back
    // as the length without the null.
    std::wstring image(32768, L'\0');
    DWORD size = static_cast<DWORD>(image.size());
    const bool read = ::QueryFullProcessImageNameW(process, 0, image.data(), &size) != FALSE;
    ::CloseHandle(process);
    if (!read) {
        return {};
    }
    image.resize(size);
    return Narrow(image);
}

namespace {

bool SameImage(const std::string& a, const std::string& b)
{
    const std::wstring wideA = Widen(a);
    const std::wstring wideB = Widen(b);
    // TRUE ignores case, as Windows file names do. The spelling is compared, not the file: a short
    // name or forward slashes for the same file would not match.
    return ::CompareStringOrdinal(wideA.c_str(), static_cast<int>(wideA.size()), wideB.c_str(),
                                  static_cast<int>(wideB.size()), TRUE) == CSTR_EQUAL;
}

struct ImageSearch {
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectAnyWindow(HWND hwnd, LPARAM lParam)
{
    reinterpret_cast<ImageSearch*>(lParam)->windows.push_back(hwnd);
    return TRUE;
}

std::vector<HWND> AllTopLevelWindows()
{
    ImageSearch search;
    ::EnumWindows(&CollectAnyWindow, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

DWORD ProcessOf(HWND hwnd)
{
    // Stays 0 when the window has gone since it was listed; ProcessImage then finds no process and
    // gives an empty name.
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

}  // namespace

// Finds panels whose process the driver has no handle to. The tests are those of Program::Panel,
// with the image in place of the process id; the image comes last, as it means opening the
// process.
std::vector<HWND> PanelsOfImage(const std::string& exePath)
{
    std::vector<HWND> panels;
    for (HWND hwnd : AllTopLevelWindows()) {
        if (ClassName(hwnd) == "#32770" && !Owner(hwnd) && Visible(hwnd) &&
            SameImage(ProcessImage(ProcessOf(hwnd)), exePath)) {
            panels.push_back(hwnd);
        }
    }
    return panels;
}

// Finds the processes through their top-level windows, so one without such a window is not found.
// Returns how many were found.
int KillProcessesOfImage(const std::string& exePath)
{
    std::vector<DWORD> pids;
    for (HWND hwnd : AllTopLevelWindows()) {
        const DWORD pid = ProcessOf(hwnd);
        // A process with several windows is taken once. The list is complete before the first
        // process is ended, as ending one changes the windows.
        if (std::find(pids.begin(), pids.end(), pid) == pids.end() && SameImage(ProcessImage(pid), exePath)) {
            pids.push_back(pid);
        }
    }
    for (const DWORD pid : pids) {
        // SYNCHRONIZE is needed for the wait, which lets the process go before the caller touches
        // its file.
        if (HANDLE process = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
            ::TerminateProcess(process, Program::kKilledStatus);
            ::WaitForSingleObject(process, 5000);
            ::CloseHandle(process);
        }
    }
    return static_cast<int>(pids.size());
}

// ---- Texts in any script

std::optional<LRESULT> SendW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int timeoutMs)
{
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG, static_cast<UINT>(timeoutMs),
                               &result)) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(result);
}

// The wide counterpart of WindowText, for texts the ANSI code page cannot hold. Lengths and the
// size passed with WM_GETTEXT count characters, not bytes.
std::optional<std::wstring> WindowTextW(HWND hwnd, int timeoutMs)
{
    const auto length = SendW(hwnd, WM_GETTEXTLENGTH, 0, 0, timeoutMs);
    if (!length) {
        return std::nullopt;
    }
    std::wstring text(static_cast<size_t>(*length) + 1, L'\0');
    const auto copied = SendW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), timeoutMs);
    if (!copied) {
        return std::nullopt;
    }
    text.resize(std::min(static_cast<size_t>(*copied), text.size() - 1));
    return text;
}

std::optional<std::wstring> ControlTextW(HWND dialog, int id, int timeoutMs)
{
    HWND control = ::GetDlgItem(dialog, id);
    if (!control) {
        return std::nullopt;
    }
    return WindowTextW(control, timeoutMs);
}

}  // namespace e2e

// In the global namespace because RECT is: argument-dependent lookup looks there, so comparisons
// made inside gtest's templates find it. The same goes for the output operator.
bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::ostream& operator<<(std::ostream& out, const RECT& rect)
{
    // Prints both corners and then the size, as in "(10, 20)-(110, 50) 100x30".
    return out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ") "
               << rect.right - rect.left << 'x' << rect.bottom - rect.top;
}

namespace e2e {

namespace {

// A system metric at another DPI than the driver's own: user32's GetSystemMetricsForDpi, which the
// headers this builds with do not declare (Windows 10 and Wine have it).
int MetricAt(int index, int dpi)
{
    using ForDpi = int(WINAPI*)(int, UINT);
    static const auto forDpi = reinterpret_cast<ForDpi>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    // The fallback scales the driver's own metric as one taken at 96 DPI: 2 at 144 DPI becomes 2 *
    // 144 / 96 = 3.
    return forDpi ? forDpi(index, static_cast<UINT>(dpi)) : ::MulDiv(::GetSystemMetrics(index), dpi, 96);
}

// The room a button takes from its text: the box and its gap (the digit's width more, which the
// caller measures in the control's font), or the push button's edges.
int ButtonChrome(HWND control, int dpi, int digit)
{
    if (ClassName(control) != "Button") {
        return 0;
    }
    // The button types are numbers in the low bits, not flags, so they are masked out and compared
    // whole.
    const LONG type = Style(control) & BS_TYPEMASK;
    const int edge = MetricAt(SM_CXEDGE, dpi);
    switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        // With a check mark of 13, an edge of 2 and a digit of 6 pixels, the text loses 21 pixels.
        return MetricAt(SM_CXMENUCHECK, dpi) + edge + digit;
    case BS_GROUPBOX:
        return 2 * edge;
    default:
        // Both edges and a pixel more on either side: 6 in all for an edge of 2.
        return 2 * edge + 2;
    }
}

// The text as the control draws it: buttons and labels take "&" for the access key and "&&" for
// one "&", unless the label says not to.
std::wstring DrawnText(HWND control, const std::wstring& text)
{
    const std::string kind = ClassName(control);
    const bool bPrefix = kind == "Button" || (kind == "Static" && !(Style(control) & SS_NOPREFIX));
    if (!bPrefix) {
        return text;
    }
    std::wstring drawn;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the "&" and takes the next character as it is: "&Save && close" becomes "Save &
        // close". A lone "&" at the very end is kept.
        if (text[i] == L'&' && i + 1 < text.size()) {
            ++i;
        }
        drawn += text[i];
    }
    return drawn;
}

// A static control's kind: a text, a picture, or a text label with no text, which draws nothing (a
// placeholder another window lies on, such as the panel's face area).
enum class StaticKind { kNotStatic, kText, kPicture, kNothing };
// The text matters only for the label types, where an empty one means that nothing is drawn.
// Icons, frames, lines and owner-drawn statics fall to kPicture, whatever their text.
StaticKind StaticKindOf(HWND control, const std::wstring& text)
{
    if (ClassName(control) != "Static") {
        return StaticKind::kNotStatic;
    }
    switch (Style(control) & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        return text.empty() ? StaticKind::kNothing : StaticKind::kText;
    default:
        return StaticKind::kPicture;
    }
}

std::string Describe(HWND control, const RECT& rect)
{
    std::ostringstream text;
    // A control that does not answer is shown with "?", so a hung program still gives a readable
    // fault.
    text << ClassName(control) << " " << ::GetDlgCtrlID(control) << " \"" << WindowText(control).value_or("?") << "\" "
         << rect;
    return text.str();
}

}  // namespace

// Returns one line for each fault, none when the layout holds. Checks that the window lies in the
// work area, the controls lie in the client area and apart from each other, and the texts fit and
// have glyphs. `dpi` is that of the program, which may differ from the driver's.
std::vector<std::string> LayoutFaults(HWND window, int dpi, const RECT& workArea, const TextMeasurer& measure)
{
    std::vector<std::string> faults;
    const RECT outer = WindowRect(window);
    // The intersection equals the window only when the window lies wholly inside; one wholly
    // outside gives an empty rectangle. The controls are tested the same way below.
    RECT inside{};
    ::IntersectRect(&inside, &outer, &workArea);
    if (!(inside == outer)) {
        std::ostringstream line;
        line << "the window " << outer << " reaches out of the work area " << workArea;
        faults.push_back(line.str());
    }
    const RECT client = ClientRectOnScreen(window);
    std::vector<std::pair<HWND, RECT>> shown;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // Hidden controls cannot collide with what is seen, and an empty label is there to be
        // covered.
        if (Visible(child) && StaticKindOf(child, WindowTextW(child).value_or(L"")) != StaticKind::kNothing) {
            shown.emplace_back(child, WindowRect(child));
        }
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& [control, rect] = shown[i];
        RECT within{};
        ::IntersectRect(&within, &rect, &client);
        if (!(within == rect)) {
            faults.push_back(Describe(control, rect) + " reaches out of the client area");
        }
        // Starting at i + 1 reports each pair once and does not compare a control with itself.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            RECT common{};
            // Right and bottom edges lie outside a rectangle, so a control ending at 50 and one
            // starting at 50 only touch and are no fault.
            if (::IntersectRect(&common, &rect, &shown[j].second)) {
                faults.push_back(Describe(control, rect) + " covers " + Describe(shown[j].first, shown[j].second));
            }
        }
        // Measured as drawn: the "&" of an access key takes no room and would make the text seem
        // too wide.
        const std::wstring text = DrawnText(control, WindowTextW(control).value_or(L""));
        if (text.empty() || StaticKindOf(control, text) == StaticKind::kPicture) {
            continue;
        }
        const std::optional<MeasuredText> measured = measure(control, text);
        // Reported, so that a text nobody could measure does not pass as one that fits.
        if (!measured) {
            faults.push_back(Describe(control, rect) + " could not be measured");
            continue;
        }
        // The measured room still includes the box or the edges: 80 pixels on a push button with
        // an edge of 2 leave 74, and a text 75 wide is a fault.
        const int roomWidth = measured->room.right - measured->room.left - ButtonChrome(control, dpi, measured->digit);
        const int roomHeight = measured->room.bottom - measured->room.top;
        if (measured->text.cx > roomWidth || measured->text.cy > roomHeight) {
            std::ostringstream line;
            line << Describe(control, rect) << ": its text is " << measured->text.cx << "x" << measured->text.cy
                 << ", the room " << roomWidth << "x" << roomHeight;
            faults.push_back(line.str());
        }
    }
    // GlyphFaults walks the children again by itself, because it can also be called alone, without
    // a DPI or a work area.
    const std::vector<std::string> boxes = GlyphFaults(window, measure);
    faults.insert(faults.end(), boxes.begin(), boxes.end());
    return faults;
}

// Looks only for characters the font cannot show. Such a text can still fit its control, so the
// check on size would not find it.
std::vector<std::string> GlyphFaults(HWND window, const TextMeasurer& measure)
{
    std::vector<std::string> faults;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring text = DrawnText(child, WindowTextW(child).value_or(L""));
        const StaticKind kind = StaticKindOf(child, text);
        if (!Visible(child) || text.empty() || kind == StaticKind::kPicture || kind == StaticKind::kNothing) {
            continue;
        }
        const std::optional<MeasuredText> measured = measure(child, text);
        // A failed measurement is passed over here; LayoutFaults reports it.
        if (measured && measured->missingGlyphs > 0) {
            std::ostringstream line;
            line << Describe(child, WindowRect(child)) << ": " << measured->missingGlyphs
                 << " characters of its text have no glyph in its font, drawn as boxes";
            faults.push_back(line.str());
        }
    }
    return faults;
}

}  // namespace e2e
