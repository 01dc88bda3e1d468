// SPDX-License-Identifier: MIT
#pragma once
// Character properties used when rendering text for people, from the Unicode Character Database.

namespace cmdline::unicode {

// False for the general categories Cc, Cf, Cs, Co, Cn, Zl, Zp and Zs, except U+0020 SPACE,
// which stays printable; true for everything else.
bool is_printable(char32_t code_point) noexcept;

// The Grapheme_Extend property (combining marks and the like).
bool is_grapheme_extend(char32_t code_point) noexcept;

}  // namespace cmdline::unicode
