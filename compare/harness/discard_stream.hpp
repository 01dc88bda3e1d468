// SPDX-License-Identifier: MIT
#pragma once
// An output stream that formats everything it is given and keeps none of it, so that a
// benchmark pays for writing the output without measuring a terminal or a file.

#include <ostream>
#include <streambuf>

class DiscardBuffer final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

class DiscardStream final : public std::ostream {
public:
    DiscardStream() : std::ostream(&buffer_) {}

private:
    DiscardBuffer buffer_;
};
