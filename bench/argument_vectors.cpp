// The suite's vectors are copied here, not shared with the suite's sources, so that the
// benchmarks build without the test harness.

#include "argument_vectors.hpp"

namespace bench {

std::span<const ArgumentVector> suite_vectors() {
    static const std::vector<ArgumentVector> vectors = {
        {"parse_setup", {"kiv", "setup", "testid"}},
        {"parse_setup_with_mode", {"kiv", "setup", "testid", "wait"}},
        {"parse_poll_minimal", {"kiv", "poll", "myid"}},
        {"parse_poll_all_flags", {"kiv", "poll", "myid", "listen", "--setup", "--live", "--psyche"}},
        {"parse_poll_session_id", {"kiv", "poll", "myid", "--session-id", "abc-123-uuid"}},
        {"parse_doctor", {"kiv", "doctor"}},
        {"parse_doctor_fix", {"kiv", "doctor", "--fix"}},
        {"parse_send", {"kiv", "send", "target", "from"}},
        {"parse_send_without_from", {"kiv", "send", "target"}},
        {"parse_send_with_reply_to", {"kiv", "send", "target", "--reply-to", "myid"}},
        {"parse_send_deferred", {"kiv", "send", "target", "from", "--deferred"}},
        {"parse_deliver_alias", {"kiv", "deliver", "target", "from"}},
        {"parse_ring", {"kiv", "ring", "target", "from"}},
        {"parse_ring_without_from", {"kiv", "ring", "target"}},
        {"parse_ask_alias", {"kiv", "ask", "target", "from"}},
        {"parse_reply_deprecated", {"kiv", "reply", "sender", "myid"}},
        {"parse_list", {"kiv", "list"}},
        {"parse_stop_id", {"kiv", "stop", "myid"}},
        {"parse_stop_all", {"kiv", "stop", "--all"}},
        {"parse_cleanup_session", {"kiv", "cleanup-session"}},
        {"parse_cleanup_session_with_id", {"kiv", "cleanup-session", "sess123"}},
        {"parse_zft_setup", {"kiv", "zft-setup"}},
        {"parse_reboot", {"kiv", "reboot", "myid"}},
        {"parse_reboot_without_id", {"kiv", "reboot"}},
        {"parse_stash", {"kiv", "stash", "myid"}},
        {"parse_stash_with_psyche", {"kiv", "stash", "myid", "has_psyche"}},
        {"parse_session_resume", {"kiv", "session-resume"}},
        {"parse_live_start", {"kiv", "live", "start", "waffle"}},
        {"parse_live_start_period", {"kiv", "live", "start", "waffle", "--period", "600"}},
        {"parse_live_stop", {"kiv", "live", "stop", "myid"}},
        {"parse_live_stop_all", {"kiv", "live", "stop", "--all"}},
        {"parse_live_list", {"kiv", "live", "list"}},
        {"parse_live_commune", {"kiv", "live", "commune", "selfid"}},
        {"parse_live_commune_no_id", {"kiv", "live", "commune"}},
        {"parse_live_amend_signoff", {"kiv", "live", "amend-signoff", "vorsel", "extra", "work", "done"}},
        {"parse_live_pulse_wait", {"kiv", "live", "pulse-wait", "120"}},
        {"parse_live_list_psyches", {"kiv", "live", "list-psyches"}},
        {"parse_live_context_save", {"kiv", "live", "context-save", "selfid", "summary", "text"}},
        {"parse_live_psyche_download", {"kiv", "live", "psyche-download", "selfid"}},
        {"parse_live_clear_psyche", {"kiv", "live", "clear-psyche", "selfid"}},
        {"parse_live_revive", {"kiv", "live", "revive", "myid"}},
        {"parse_live_revive_period", {"kiv", "live", "revive", "myid", "--period", "300"}},
        {"reject_unknown_subcommand", {"kiv", "foobar"}, false},
    };
    return vectors;
}

// One per failure class a user meets most: a mistyped command, a forgotten argument and a
// value of the wrong form.
std::span<const ArgumentVector> failing_vectors() {
    static const std::vector<ArgumentVector> vectors = {
        {"unknown_command", {"kiv", "foobar"}, false},
        {"missing_required_argument", {"kiv", "send"}, false},
        {"invalid_number", {"kiv", "live", "pulse-wait", "abc"}, false},
    };
    return vectors;
}

}  // namespace bench
