// SPDX-License-Identifier: MIT
#pragma once
// Where the todo by hand writes: text gathered in a buffer and handed to a sink in pieces, so
// that its program needs no iostreams (setting them up is a measurable part of a start-up),
// while the harness still hands it streams.

#include "todo_peer.hpp"
#include "todo_result.hpp"

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace floor_todo {

class Output {
public:
    Output(TextSink sink, void* to) : sink_(sink), to_(to) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() { flush(); }

    // Out of line: messages are written in many small pieces, each a call rather than a copy.
    [[gnu::noinline]] void write(const char* text, std::size_t size) {
        if (used_ + size > buffer_.size()) flush();
        if (size > buffer_.size()) {
            sink_(to_, std::string_view(text, size));
            return;
        }
        std::memcpy(buffer_.data() + used_, text, size);
        used_ += size;
    }
    Output& operator<<(std::string_view text) {
        write(text.data(), text.size());
        return *this;
    }
    void flush() {
        if (used_ > 0) sink_(to_, std::string_view(buffer_.data(), used_));
        used_ = 0;
    }
    // A TextSink that writes into an Output, for the shared JSON writer.
    static void into(void* output, std::string_view text) {
        static_cast<Output*>(output)->write(text.data(), text.size());
    }

private:
    TextSink sink_;
    void* to_;
    std::array<char, 1024> buffer_;
    std::size_t used_ = 0;
};

// todo on argv (the program's name first), written to out and err: the status to exit with.
int run(int argc, const char* const* argv, EnvLookup env, Output& out, Output& err);

}  // namespace floor_todo
