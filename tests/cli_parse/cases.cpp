// SPDX-License-Identifier: MIT
// The parse cases of kiv's grammar. Each case parses one fixed argument vector and checks the
// command it yields, field by field; the list at the end registers them in name order.

#include "case_support.hpp"
#include "suite.hpp"

#include <algorithm>
#include <array>

namespace cli_parse {
namespace {

using kiv::Commands;
using kiv::LiveCommands;

// Defines a case with its argument vector, and records the line on which its name stands. The
// body sees the vector as `argv`; the vector is the one the fuzzer, the benchmarks and the
// concurrency test read too, through the case list.
#define CLI_PARSE_CASE(name, ...)                             \
    constexpr int name##_line = __LINE__;                     \
    constexpr std::string_view name##_argv[] = {__VA_ARGS__}; \
    void name##_checks(Argv argv);                            \
    void name() { name##_checks(name##_argv); }               \
    void name##_checks(Argv argv)

// The words start with the program name, so "setup" is the command and "testid" its first
// positional. No mode word follows, so the mode must come out as the default, "listen".
CLI_PARSE_CASE(parse_setup, "kiv", "setup", "testid") {
    // The variant is settled before its fields are read. On a mismatch the rendered command is
    // appended straight to this text, so the trailing space after "got" is what separates the two.
    const auto command = EXPECT_VARIANT(Commands::Setup, "expected Setup, got ", argv);
    CHECK_EQ(command.id, "testid");
    CHECK_EQ(command.mode, "listen");
}

CLI_PARSE_CASE(parse_setup_with_mode, "kiv", "setup", "testid", "wait") {
    const auto command = EXPECT_VARIANT(Commands::Setup, "expected Setup, got ", argv);
    CHECK_EQ(command.id, "testid");
    CHECK_EQ(command.mode, "wait");
}

// With just an id, the other fields checked here must hold their defaults: mode "listen", the
// three switches off, timeout 500.
CLI_PARSE_CASE(parse_poll_minimal, "kiv", "poll", "myid") {
    const auto command = EXPECT_VARIANT(Commands::Poll, "expected Poll, got ", argv);
    CHECK_EQ(command.id, "myid");
    CHECK_EQ(command.mode, "listen");
    CHECK_FLAG(!command.setup, "assertion failed: !setup");
    CHECK_FLAG(!command.live, "assertion failed: !live");
    CHECK_FLAG(!command.psyche, "assertion failed: !psyche");
    // check_eq deduces its type from the first argument alone; 500u is converted to the type of
    // the timeout field, so the literal's own type need not match it.
    CHECK_EQ(command.timeout, 500u);
}

// The mode is spelled out but equals the default, so the weight of this case is on the switches:
// one that failed to register would show as false. No --timeout is given, so 500 still stands.
CLI_PARSE_CASE(parse_poll_all_flags, "kiv", "poll", "myid", "listen", "--setup", "--live", "--psyche") {
    const auto command = EXPECT_VARIANT(Commands::Poll, "expected Poll, got ", argv);
    CHECK_EQ(command.id, "myid");
    CHECK_EQ(command.mode, "listen");
    CHECK_FLAG(command.setup, "assertion failed: setup");
    CHECK_FLAG(command.live, "assertion failed: live");
    CHECK_FLAG(command.psyche, "assertion failed: psyche");
    CHECK_EQ(command.timeout, 500u);
}

CLI_PARSE_CASE(parse_poll_session_id, "kiv", "poll", "myid", "--session-id", "abc-123-uuid") {
    const auto command = EXPECT_VARIANT(Commands::Poll, "expected Poll, got ", argv);
    CHECK_EQ(command.id, "myid");
    CHECK_EQ(command.session_id, present("abc-123-uuid"));
}

CLI_PARSE_CASE(parse_doctor, "kiv", "doctor") {
    const auto command = EXPECT_VARIANT(Commands::Doctor, "expected Doctor, got ", argv);
    CHECK_FLAG(!command.fix, "assertion failed: !fix");
}

CLI_PARSE_CASE(parse_doctor_fix, "kiv", "doctor", "--fix") {
    const auto command = EXPECT_VARIANT(Commands::Doctor, "expected Doctor, got ", argv);
    CHECK_FLAG(command.fix, "assertion failed: fix");
}

// Positionals fill in order: "target", then "from". The word "from" is a plain value here, not a
// keyword; it merely has the same spelling as the field.
CLI_PARSE_CASE(parse_send, "kiv", "send", "target", "from") {
    const auto command = EXPECT_VARIANT(Commands::Send, "expected Send, got ", argv);
    CHECK_EQ(command.target, "target");
    CHECK_EQ(command.from, present("from"));
    // absent is std::nullopt, which converts to the field's optional type, so the comparison holds
    // when no value was stored; an empty string would fail it.
    CHECK_EQ(command.reply_to, absent);
    CHECK_FLAG(!command.deferred, "assertion failed: !deferred");
}

CLI_PARSE_CASE(parse_send_without_from, "kiv", "send", "target") {
    const auto command = EXPECT_VARIANT(Commands::Send, "expected Send, got ", argv);
    CHECK_EQ(command.target, "target");
    CHECK_EQ(command.from, absent);
    CHECK_EQ(command.reply_to, absent);
    CHECK_FLAG(!command.deferred, "assertion failed: !deferred");
}

// "myid" belongs to --reply-to because it directly follows it. Were it counted as a positional it
// would fill `from`, which the check for an absent value rules out.
CLI_PARSE_CASE(parse_send_with_reply_to, "kiv", "send", "target", "--reply-to", "myid") {
    const auto command = EXPECT_VARIANT(Commands::Send, "expected Send with --reply-to, got ", argv);
    CHECK_EQ(command.target, "target");
    CHECK_EQ(command.from, absent);
    CHECK_EQ(command.reply_to, present("myid"));
    CHECK_FLAG(!command.deferred, "assertion failed: !deferred");
}

CLI_PARSE_CASE(parse_send_deferred, "kiv", "send", "target", "from", "--deferred") {
    const auto command = EXPECT_VARIANT(Commands::Send, "expected Send with --deferred, got ", argv);
    CHECK_EQ(command.target, "target");
    CHECK_EQ(command.from, present("from"));
    CHECK_EQ(command.reply_to, absent);
    CHECK_FLAG(command.deferred, "assertion failed: deferred");
}

// "deliver" must yield the same variant as "send". The checks mirror parse_send value for value,
// so a change to the expected fields there belongs here as well.
CLI_PARSE_CASE(parse_deliver_alias, "kiv", "deliver", "target", "from") {
    const auto command = EXPECT_VARIANT(Commands::Send, "expected Send (via deliver alias), got ", argv);
    CHECK_EQ(command.target, "target");
    CHECK_EQ(command.from, present("from"));
    CHECK_EQ(command.reply_to, absent);
    CHECK_FLAG(!command.deferred, "assertion failed: !deferred");
}

CLI_PARSE_CASE(parse_ring, "kiv", "ring", "target", "from") {
    const auto command = EXPECT_VARIANT(Commands::Ring, "expected Ring, got ", argv);
    CHECK_EQ(command.target, "target");
    CHECK_EQ(command.from, present("from"));
}

CLI_PARSE_CASE(parse_ring_without_from, "kiv", "ring", "target") {
    const auto command = EXPECT_VARIANT(Commands::Ring, "expected Ring, got ", argv);
    CHECK_EQ(command.target, "target");
    CHECK_EQ(command.from, absent);
}

CLI_PARSE_CASE(parse_ask_alias, "kiv", "ask", "target", "from") {
    const auto command = EXPECT_VARIANT(Commands::Ring, "expected Ring (via ask alias), got ", argv);
    CHECK_EQ(command.target, "target");
    CHECK_EQ(command.from, present("from"));
}

CLI_PARSE_CASE(parse_reply_deprecated, "kiv", "reply", "sender", "myid") {
    const auto command = EXPECT_VARIANT(Commands::Reply, "expected Reply (deprecated), got ", argv);
    CHECK_EQ(command.sender, "sender");
    CHECK_EQ(command.my_id, present("myid"));
}

// A single predicate judges variant and field together, so a different command and a List with
// `online` set both fail with the same pattern text.
CLI_PARSE_CASE(parse_list, "kiv", "list") {
    ::cli_parse::expect_pattern(
        argv, "Commands::List { online: false }",
        [](const Commands& command) {
            // get_if gives null when another command was parsed; the null test must stay left of
            // the && so that `online` is read from a real List.
            const auto* list = std::get_if<Commands::List>(&command);
            return list != nullptr && !list->online;
        },
        CLI_PARSE_HERE);
}

// An id and --all are separate fields: naming an id leaves `all` false, and in the next case --all
// leaves the id absent, with no positional required.
CLI_PARSE_CASE(parse_stop_id, "kiv", "stop", "myid") {
    const auto command = EXPECT_VARIANT(Commands::Stop, "expected Stop, got ", argv);
    CHECK_EQ(command.id, present("myid"));
    CHECK_FLAG(!command.all, "assertion failed: !all");
}

CLI_PARSE_CASE(parse_stop_all, "kiv", "stop", "--all") {
    const auto command = EXPECT_VARIANT(Commands::Stop, "expected Stop, got ", argv);
    CHECK_EQ(command.id, absent);
    CHECK_FLAG(command.all, "assertion failed: all");
}

// The session id is a positional here, not the --session-id option that poll takes; without it the
// command still parses.
CLI_PARSE_CASE(parse_cleanup_session, "kiv", "cleanup-session") {
    const auto command = EXPECT_VARIANT(Commands::CleanupSession, "expected CleanupSession, got ", argv);
    CHECK_EQ(command.session_id, absent);
}

CLI_PARSE_CASE(parse_cleanup_session_with_id, "kiv", "cleanup-session", "sess123") {
    const auto command = EXPECT_VARIANT(Commands::CleanupSession, "expected CleanupSession, got ", argv);
    CHECK_EQ(command.session_id, present("sess123"));
}

CLI_PARSE_CASE(parse_zft_setup, "kiv", "zft-setup") {
    ::cli_parse::expect_pattern(
        argv, "Commands::ZftSetup",
        [](const Commands& command) { return std::holds_alternative<Commands::ZftSetup>(command); },
        CLI_PARSE_HERE);
}

CLI_PARSE_CASE(parse_reboot, "kiv", "reboot", "myid") {
    const auto command = EXPECT_VARIANT(Commands::Reboot, "expected Reboot, got ", argv);
    CHECK_EQ(command.id, present("myid"));
}

CLI_PARSE_CASE(parse_reboot_without_id, "kiv", "reboot") {
    const auto command = EXPECT_VARIANT(Commands::Reboot, "expected Reboot, got ", argv);
    CHECK_EQ(command.id, absent);
}

CLI_PARSE_CASE(parse_stash, "kiv", "stash", "myid") {
    const auto command = EXPECT_VARIANT(Commands::Stash, "expected Stash, got ", argv);
    CHECK_EQ(command.id, "myid");
    CHECK_EQ(command.has_psyche, absent);
}

// The second positional is stored as text: the word "has_psyche" itself is the value, not a switch
// that sets a boolean.
CLI_PARSE_CASE(parse_stash_with_psyche, "kiv", "stash", "myid", "has_psyche") {
    const auto command = EXPECT_VARIANT(Commands::Stash, "expected Stash, got ", argv);
    CHECK_EQ(command.id, "myid");
    CHECK_EQ(command.has_psyche, present("has_psyche"));
}

CLI_PARSE_CASE(parse_session_resume, "kiv", "session-resume") {
    ::cli_parse::expect_pattern(
        argv, "Commands::SessionResume",
        [](const Commands& command) { return std::holds_alternative<Commands::SessionResume>(command); },
        CLI_PARSE_HERE);
}

// Two levels must match: "live" selects Commands::Live, "start" the subcommand within it. If
// either differs, the failure message renders the whole command, so the level that went wrong can
// be seen.
CLI_PARSE_CASE(parse_live_start, "kiv", "live", "start", "waffle") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::Start, "expected Live Start, got ", argv);
    CHECK_EQ(command.id, "waffle");
    CHECK_EQ(command.period, absent);
}

// The word "600" must arrive as a number: present(600) picks the integer overload, giving an
// optional that holds 600 rather than the text "600".
CLI_PARSE_CASE(parse_live_start_period, "kiv", "live", "start", "waffle", "--period", "600") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::Start, "expected Live Start, got ", argv);
    CHECK_EQ(command.id, "waffle");
    CHECK_EQ(command.period, present(600));
}

CLI_PARSE_CASE(parse_live_stop, "kiv", "live", "stop", "myid") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::Stop, "expected Live Stop, got ", argv);
    CHECK_EQ(command.id, present("myid"));
    CHECK_FLAG(!command.all, "assertion failed: !all");
}

CLI_PARSE_CASE(parse_live_stop_all, "kiv", "live", "stop", "--all") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::Stop, "expected Live Stop, got ", argv);
    CHECK_EQ(command.id, absent);
    CHECK_FLAG(command.all, "assertion failed: all");
}

CLI_PARSE_CASE(parse_live_list, "kiv", "live", "list") {
    // The returned List is dropped, since getting past this call without a throw is the whole
    // check; a different subcommand throws inside it.
    EXPECT_LIVE_VARIANT(LiveCommands::List, "expected Live List, got ", argv);
}

CLI_PARSE_CASE(parse_live_commune, "kiv", "live", "commune", "selfid") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::Commune, "expected Live Commune, got ", argv);
    CHECK_EQ(command.self_id, present("selfid"));
}

CLI_PARSE_CASE(parse_live_commune_no_id, "kiv", "live", "commune") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::Commune, "expected Live Commune, got ", argv);
    CHECK_EQ(command.self_id, absent);
}

// The first word after the subcommand becomes self_id; the rest are gathered in order as separate
// elements, so three words give a list of three, not one joined string.
CLI_PARSE_CASE(parse_live_amend_signoff, "kiv", "live", "amend-signoff", "vorsel", "extra", "work", "done") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::AmendSignoff, "expected Live AmendSignoff, got ", argv);
    CHECK_EQ(command.self_id, "vorsel");
    // The braced list has commas, which the preprocessor takes as argument separators; CHECK_EQ's
    // variadic tail puts the pieces together again. The list has no type of its own, so it takes
    // that of the field, which check_eq deduces from the first argument.
    CHECK_EQ(command.message, {"extra", "work", "done"});
}

CLI_PARSE_CASE(parse_live_pulse_wait, "kiv", "live", "pulse-wait", "120") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::PulseWait, "expected Live PulseWait, got ", argv);
    CHECK_EQ(command.seconds, 120u);
}

CLI_PARSE_CASE(parse_live_list_psyches, "kiv", "live", "list-psyches") {
    EXPECT_LIVE_VARIANT(LiveCommands::ListPsyches, "expected Live ListPsyches, got ", argv);
}

CLI_PARSE_CASE(parse_live_context_save, "kiv", "live", "context-save", "selfid", "summary", "text") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::ContextSave, "expected Live ContextSave, got ", argv);
    CHECK_EQ(command.self_id, "selfid");
    CHECK_EQ(command.summary, {"summary", "text"});
}

CLI_PARSE_CASE(parse_live_psyche_download, "kiv", "live", "psyche-download", "selfid") {
    const auto command =
        EXPECT_LIVE_VARIANT(LiveCommands::PsycheDownload, "expected Live PsycheDownload, got ", argv);
    CHECK_EQ(command.self_id, present("selfid"));
}

CLI_PARSE_CASE(parse_live_clear_psyche, "kiv", "live", "clear-psyche", "selfid") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::ClearPsyche, "expected Live ClearPsyche, got ", argv);
    CHECK_EQ(command.self_id, present("selfid"));
}

CLI_PARSE_CASE(parse_live_revive, "kiv", "live", "revive", "myid") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::Revive, "expected Live Revive, got ", argv);
    CHECK_EQ(command.id, "myid");
    CHECK_EQ(command.period, absent);
}

CLI_PARSE_CASE(parse_live_revive_period, "kiv", "live", "revive", "myid", "--period", "300") {
    const auto command = EXPECT_LIVE_VARIANT(LiveCommands::Revive, "expected Live Revive, got ", argv);
    CHECK_EQ(command.id, "myid");
    CHECK_EQ(command.period, present(300));
}

// "foobar" is neither a command name nor an alias such as "deliver" or "ask", so the parse must
// fail. The message given here appears if it succeeds instead.
CLI_PARSE_CASE(reject_unknown_subcommand, "kiv", "foobar") {
    expect_parse_failure(argv, "unknown subcommand 'foobar' should fail to parse", CLI_PARSE_HERE);
}

// Builds one entry from the names CLI_PARSE_CASE defines, so a listed case must be defined above
// with that macro. The stored name##_line is needed because __LINE__ here would give the line of
// the list entry. The values are positional and must follow the field order of CaseDescriptor.
#define CLI_PARSE_ENTRY(name) \
    CaseDescriptor { #name, __FILE__, name##_line, &name, name##_argv }

// In ascending byte order of name; the harness lists and runs them in this order.
constexpr std::array suite_cases = {
    CLI_PARSE_ENTRY(parse_ask_alias),
    CLI_PARSE_ENTRY(parse_cleanup_session),
    CLI_PARSE_ENTRY(parse_cleanup_session_with_id),
    CLI_PARSE_ENTRY(parse_deliver_alias),
    CLI_PARSE_ENTRY(parse_doctor),
    CLI_PARSE_ENTRY(parse_doctor_fix),
    CLI_PARSE_ENTRY(parse_list),
    CLI_PARSE_ENTRY(parse_live_amend_signoff),
    CLI_PARSE_ENTRY(parse_live_clear_psyche),
    CLI_PARSE_ENTRY(parse_live_commune),
    CLI_PARSE_ENTRY(parse_live_commune_no_id),
    CLI_PARSE_ENTRY(parse_live_context_save),
    CLI_PARSE_ENTRY(parse_live_list),
    CLI_PARSE_ENTRY(parse_live_list_psyches),
    CLI_PARSE_ENTRY(parse_live_psyche_download),
    CLI_PARSE_ENTRY(parse_live_pulse_wait),
    CLI_PARSE_ENTRY(parse_live_revive),
    CLI_PARSE_ENTRY(parse_live_revive_period),
    CLI_PARSE_ENTRY(parse_live_start),
    CLI_PARSE_ENTRY(parse_live_start_period),
    CLI_PARSE_ENTRY(parse_live_stop),
    CLI_PARSE_ENTRY(parse_live_stop_all),
    CLI_PARSE_ENTRY(parse_poll_all_flags),
    CLI_PARSE_ENTRY(parse_poll_minimal),
    CLI_PARSE_ENTRY(parse_poll_session_id),
    CLI_PARSE_ENTRY(parse_reboot),
    CLI_PARSE_ENTRY(parse_reboot_without_id),
    CLI_PARSE_ENTRY(parse_reply_deprecated),
    CLI_PARSE_ENTRY(parse_ring),
    CLI_PARSE_ENTRY(parse_ring_without_from),
    CLI_PARSE_ENTRY(parse_send),
    CLI_PARSE_ENTRY(parse_send_deferred),
    CLI_PARSE_ENTRY(parse_send_with_reply_to),
    CLI_PARSE_ENTRY(parse_send_without_from),
    CLI_PARSE_ENTRY(parse_session_resume),
    CLI_PARSE_ENTRY(parse_setup),
    CLI_PARSE_ENTRY(parse_setup_with_mode),
    CLI_PARSE_ENTRY(parse_stash),
    CLI_PARSE_ENTRY(parse_stash_with_psyche),
    CLI_PARSE_ENTRY(parse_stop_all),
    CLI_PARSE_ENTRY(parse_stop_id),
    CLI_PARSE_ENTRY(parse_zft_setup),
    CLI_PARSE_ENTRY(reject_unknown_subcommand),
};

// adjacent_find returns the first neighbouring pair the predicate accepts, so end() means no name
// is greater than or equal to its successor. Using >= rejects duplicates too. A prefix sorts
// first: parse_doctor before parse_doctor_fix passes, while the swapped pair stops the build, as
// "parse_doctor_fix" >= "parse_doctor" holds.
static_assert(std::ranges::adjacent_find(suite_cases, [](const CaseDescriptor& a,
                                                         const CaseDescriptor& b) { return a.name >= b.name; })
                  == suite_cases.end(),
              "cases must be listed in strictly ascending order of name");

}  // namespace

// The cases have internal linkage, so this view is the way to them: one without an entry in
// suite_cases is not run. The array and the argument vectors it refers to have static storage, so
// the span stays valid for the whole program.
std::span<const CaseDescriptor> suite() { return suite_cases; }

}  // namespace cli_parse
