// SPDX-License-Identifier: MIT
#pragma once
// The internal loops kiv spawns itself: hidden, their about texts begin "Hidden: ".

#include <kiv/declaration.hpp>

#include <cstdint>
#include <string>

namespace kiv {

// The internal loops; Commands derives from this struct, so each is also Commands::<Name>.
struct InternalLoopCommands {
    // Whoever spawns the loop must pass all four words in the order of the rows: `_psyche-wrapper
    // a 300 2 s` gives self_id "a", period 300, gen 2 and session_name "s".
    struct PsycheWrapper {
        std::string self_id;
        // The zeros here and in gen only give a default-constructed value defined contents; both
        // rows are required, so a parsed command takes its numbers from the line.
        std::uint64_t period = 0;
        // Narrower than period: it holds at most 4294967295, so a spawner that counts in 64 bits
        // must stay within that.
        std::uint32_t gen = 0;
        std::string session_name;

        static constexpr Declaration declaration{.name = "_psyche-wrapper",
                                                 .about = "Hidden: Psyche wrapper loop (spawned by live start)",
                                                 .hidden = true};
        // Each row ties the name of an argument to the member it fills. A field added above
        // without a row here would not be filled from the line.
        static constexpr bool fields(auto&& each) {
            return table(each,
                         positional<"self_id">(&PsycheWrapper::self_id).required(),
                         positional<"period">(&PsycheWrapper::period).required(),
                         positional<"gen">(&PsycheWrapper::gen).required(),
                         positional<"session_name">(&PsycheWrapper::session_name).required());
        }
        friend bool operator==(const PsycheWrapper&, const PsycheWrapper&) = default;
    };

    // Both ids are plain texts, so swapped words still parse; the spawner must put spine_id first,
    // here and in TouchWrapper.
    struct SpineWrapper {
        std::string spine_id;
        std::string touch_id;

        static constexpr Declaration declaration{.name = "_spine-wrapper",
                                                 .about = "Hidden: Spine wrapper loop (spawned by boot-spine)",
                                                 .hidden = true};
        static constexpr bool fields(auto&& each) {
            return table(each,
                         positional<"spine_id">(&SpineWrapper::spine_id).required(),
                         positional<"touch_id">(&SpineWrapper::touch_id).required());
        }
        friend bool operator==(const SpineWrapper&, const SpineWrapper&) = default;
    };

    // The same two fields as SpineWrapper, yet a type of its own: the variant tells the two loops
    // apart by type, so sharing one struct would lose which loop was asked for.
    struct TouchWrapper {
        std::string spine_id;
        std::string touch_id;

        static constexpr Declaration declaration{
            .name = "_touch-wrapper",
            .about = "Hidden: Touch health-check loop (spawned by Spine wrapper)",
            .hidden = true};
        static constexpr bool fields(auto&& each) {
            return table(each,
                         positional<"spine_id">(&TouchWrapper::spine_id).required(),
                         positional<"touch_id">(&TouchWrapper::touch_id).required());
        }
        friend bool operator==(const TouchWrapper&, const TouchWrapper&) = default;
    };

    struct EchoCommune {
        std::string session_uuid;
        std::string self_id;
        std::string psyche_id;

        static constexpr Declaration declaration{.name = "_echo-commune",
                                                 .about = "Hidden: Echo commune handler (spawned by Stop hook)",
                                                 .hidden = true};
        // All three words are required and are told apart only by position: session, then self,
        // then psyche.
        static constexpr bool fields(auto&& each) {
            return table(each,
                         positional<"session_uuid">(&EchoCommune::session_uuid).required(),
                         positional<"self_id">(&EchoCommune::self_id).required(),
                         positional<"psyche_id">(&EchoCommune::psyche_id).required());
        }
        friend bool operator==(const EchoCommune&, const EchoCommune&) = default;
    };
};

}  // namespace kiv
