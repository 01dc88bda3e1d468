// SPDX-License-Identifier: MIT
// Windows: kiv's UTF-16 command line. A lone surrogate survives into a path (and is rendered
// as \u{d800}) but not into a text; paired surrogates are one character. Built for Windows
// only; the last test starts kiv.exe itself, so that GetCommandLineW, the splitting of the
// line and the conversion are checked as a user meets them.

#include <kiv/render.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

// Copies unit by unit without decoding, so a lone surrogate passes through unchanged. On Windows
// wchar_t also has 16 bits, but it is a different type from char16_t.
std::wstring wide(std::u16string_view units) { return std::wstring(units.begin(), units.end()); }

// How a failing row is shown: printable ASCII as itself, every other unit as \uXXXX.
std::string shown(std::u16string_view units) {
    constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (const char16_t unit : units) {
        if (unit >= 0x20 && unit < 0x7f) {
            out += static_cast<char>(unit);
            continue;
        }
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xF];
    }
    return out;
}

// The literals with a "b" after a surrogate are split in two because a hex escape takes every hex
// digit that follows, and b is one. Printable characters such as e9 are kept, now in UTF-8, while
// a tab, a lone surrogate, a zero-width space and a combining accent are written as escapes.
TEST(WindowsArgs, PathRendering) {
    const struct {
        std::u16string_view units;
        std::string_view rendered;
    } rows[] = {
        {u"C:\\notes\\body.txt", R"("C:\\notes\\body.txt")"},
        {u"caf\xe9\tx", "\"caf\xc3\xa9\\tx\""},
        {u"a\xd800"
         u"b",
         R"("a\u{d800}b")"},
        {u"\xdc00", R"("\u{dc00}")"},
        {u"x\xdbff", R"("x\u{dbff}")"},
        {u"\xdfff\xd800", R"("\u{dfff}\u{d800}")"},
        {u"\xd800\xd83d\xde00", "\"\\u{d800}\xf0\x9f\x98\x80\""},
        {u"\x200b\x301", R"("\u{200b}\u{301}")"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(kiv::render(std::filesystem::path(wide(row.units))), row.rendered);
    }
}

// The defaults are what run_kiv returns when kiv.exe cannot be run. Status 0 then proves nothing
// by itself; the failure is recorded separately with ADD_FAILURE.
struct Outcome {
    DWORD status = 0;
    std::string out;
    std::string err;
};

// Everything a pipe gives until its writer is gone, with "\r\n" read as "\n".
std::string drain(HANDLE pipe) {
    // ReadFile fails once the last write handle is closed and the pipe is empty, and that ends the
    // loop. A write end still open in this process would make it wait forever.
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    // Done after all reads, because a "\r\n" may be split between two of them. Erasing the "\r"
    // leaves the "\n" at the same index, where the search goes on: "a\r\nb" becomes "a\nb".
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

// kiv.exe, by its place relative to this executable (KIV_EXE).
std::wstring kiv_exe() {
    std::wstring self(MAX_PATH, L'\0');
    DWORD length = 0;
    // A result equal to the buffer's size means the path was cut off, so the buffer is doubled,
    // from 260 to 520 and so on, and the call repeated.
    while ((length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()))) == self.size())
        self.resize(self.size() * 2);
    self.resize(length);
    // Keeps the directory with its final separator, so that the relative path can be appended
    // directly.
    self.erase(self.find_last_of(L"\\/") + 1);
    // Each char becomes one wchar_t without decoding, so KIV_EXE has to be plain ASCII.
    for (const char c : std::string_view(KIV_EXE)) self += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return self;
}

// Starts kiv.exe with `arguments` after its name on the command line, as they would be typed.
Outcome run_kiv(std::u16string_view arguments) {
    // The quotes keep a path with spaces in one piece. The arguments are appended raw, with the
    // quotes and backslashes of the row, since the splitting by kiv.exe is part of what is tested.
    // The string is not const because CreateProcessW may write to the buffer it is given.
    std::wstring line = L"\"" + kiv_exe() + L"\" " + wide(arguments);
    // TRUE makes the pipe handles inheritable, without which the child could not write to them.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE out_read = nullptr, out_write = nullptr, err_read = nullptr, err_write = nullptr;
    if (!CreatePipe(&out_read, &out_write, &inherit, 0) || !CreatePipe(&err_read, &err_write, &inherit, 0)) {
        ADD_FAILURE() << "CreatePipe: error " << GetLastError();
        return {};
    }
    // CreatePipe applies the same attributes to both ends, so the read ends are inheritable as
    // well until this is undone. They belong to this process alone.
    SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(err_read, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the three handles below would be ignored. With it all three count, which
    // is why standard input is passed on as well.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out_write;
    startup.hStdError = err_write;
    PROCESS_INFORMATION process{};
    const bool started =
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    // Read at once, because the CloseHandle calls that follow may replace the error code.
    const DWORD start_error = GetLastError();
    // The child has its own copies of the write ends. These have to be closed before drain is
    // called, or the pipes would never report their end.
    CloseHandle(out_write);
    CloseHandle(err_write);

    Outcome run;
    if (started) {
        // Both pipes are read at the same time. If they were read one after the other, a child
        // that filled the error pipe would block while this thread still waited for the end of its
        // output. The threads write to different members, and the join comes before run is used
        // further.
        std::thread err_reader([&] { run.err = drain(err_read); });
        run.out = drain(out_read);
        err_reader.join();
        // The end of both pipes does not mean that the process is gone. The exit code is final
        // only after this wait; before it GetExitCodeProcess could give STILL_ACTIVE.
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "cannot start kiv.exe (" << KIV_EXE << " from here): error " << start_error;
    }
    CloseHandle(out_read);
    CloseHandle(err_read);
    return run;
}

TEST(WindowsArgs, KivCommandLine) {
    const std::string usage =
        "\nUsage: kiv new-alarm [OPTIONS] <SELF_ID> <TIME_SPEC> [MESSAGE]...\n\n"
        "For more information, try '--help'.\n";
    const struct {
        std::u16string_view arguments;
        DWORD status;
        std::string out;
        std::string err;
    } rows[] = {
        {u"new-alarm me 5m --message-file a\xd800"
         u"b",
         0, "NewAlarm { self_id: \"me\", time_spec: \"5m\", message_file: Some(\"a\\u{d800}b\"), message: [] }\n",
         ""},
        {u"new-alarm me 5m \"--message-file=\xdc00\xd83d\xde00 \xe9\"", 0,
         "NewAlarm { self_id: \"me\", time_spec: \"5m\", message_file: Some(\"\\u{dc00}\xf0\x9f\x98\x80 "
         "\xc3\xa9\"), "
         "message: [] }\n",
         ""},
        {u"new-alarm me\xd800 5m", 2, "",
         "error: invalid UTF-8 was detected in the value of '<SELF_ID>'\n" + usage},
        {u"new-alarm me 5m ok \xdfff", 2, "",
         "error: invalid UTF-8 was detected in the value of '[MESSAGE]...'\n" + usage},
        {u"send \xe9\xd83d\xde00 \"a \\\"b\\\" c\"", 0,
         "Send { target: \"\xc3\xa9\xf0\x9f\x98\x80\", from: Some(\"a \\\"b\\\" c\"), reply_to: None, "
         "deferred: false }\n",
         ""},
    };
    for (const auto& row : rows) {
        const Outcome run = run_kiv(row.arguments);
        EXPECT_EQ(run.status, row.status) << shown(row.arguments);
        EXPECT_EQ(run.out, row.out) << shown(row.arguments);
        EXPECT_EQ(run.err, row.err) << shown(row.arguments);
    }
}

}  // namespace
