// SPDX-License-Identifier: MIT
#pragma once
// The Windows API as the engine's sources use it: <windows.h> without min/max macros and the
// rarely used parts, the console mode that older SDK headers do not name, and the handle
// behind a C stream.

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <windows.h>
#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

#include <cstdint>
#include <cstdio>

namespace cmdline {

// The handle behind `stream`, or null when it has no descriptor or the descriptor no handle.
inline HANDLE stream_handle(std::FILE* stream) noexcept {
    const int descriptor = _fileno(stream);
    if (descriptor < 0) return nullptr;
    const std::intptr_t raw = _get_osfhandle(descriptor);
    if (raw == -1 || raw == -2) return nullptr;  // no handle behind the descriptor
    return reinterpret_cast<HANDLE>(raw);
}

}  // namespace cmdline
#endif
