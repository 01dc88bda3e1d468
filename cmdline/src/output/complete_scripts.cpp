// SPDX-License-Identifier: MIT
// The registration scripts. Each one hands the words typed so far to the program and reads
// its answer line by line as data: nothing the program prints is ever evaluated.
// @PROGRAM@, @VARIABLE@ and @FUNCTION@ stand for the program, its completion variable and
// a shell identifier made from the program name.

#include <cmdline/complete.hpp>

#include <string>
#include <string_view>

namespace cmdline {

namespace {

// Holds a registration script for each shell and fills in the one asked for. completion_script
// picks the template, and with_names replaces its placeholders in a single pass, with names from
// completion_variable and identifier. Once loaded, a script registers a function that runs the
// program with the variable set to "complete" and passes the shell, the cursor, "--" and the
// words, the layout that completion_response checks. The first line of the answer tells the
// function whether file names are wanted or candidates follow, so a change to that format must be
// made in the scripts too.
constexpr std::string_view bash_script =
    R"script(# bash completion for @PROGRAM@: eval "$(@VARIABLE@=bash @PROGRAM@)"
_@FUNCTION@_complete() {
    local cur words cword
    if declare -F _get_comp_words_by_ref >/dev/null; then
        _get_comp_words_by_ref -n =: -c cur -w words -i cword
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi
    local program=@PROGRAM@
    [[ ${words[0]} == */* && -x ${words[0]} ]] && program=${words[0]}
    local -a lines
    mapfile -t lines < <(@VARIABLE@=complete "$program" bash "$cword" -- "${words[@]}" 2>/dev/null)
    COMPREPLY=()
    local kind=${lines[0]-}
    if [[ $kind == files* ]]; then
        # files<TAB><prefix><TAB><the rest of the word, unquoted>
        local prefix=${kind#files$'\t'}
        local value=${prefix#*$'\t'}
        prefix=${prefix%%$'\t'*}
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$value")
        # Readline replaces only what follows a word break such as '='.
        if [[ -n $prefix && ! ( $prefix == *= && $COMP_WORDBREAKS == *=* ) ]]; then
            COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
        fi
        return 0
    fi
    local line
    for line in "${lines[@]:1}"; do
        COMPREPLY+=("${line%%$'\t'*}")
    done
    return 0
}
complete -F _@FUNCTION@_complete @PROGRAM@
)script";

// CURRENT counts from 1 with the program as word 1, while the request counts from 0, hence the
// minus 1: after "app sub " CURRENT is 3 and the cursor sent is 2. For files, compset sets the
// prefix aside, so "--out=sr" completes just "sr". candidates and shown must grow together, since
// compadd pairs what it inserts with what it displays by position.
constexpr std::string_view zsh_script = R"script(#compdef @PROGRAM@
# zsh completion for @PROGRAM@: eval "$(@VARIABLE@=zsh @PROGRAM@)" after compinit, or this
# file as _@PROGRAM@ in a directory of $fpath.
_@FUNCTION@() {
    local -a lines candidates shown
    local program=@PROGRAM@ line word
    [[ ${words[1]} == */* && -x ${words[1]} ]] && program=${words[1]}
    lines=("${(@f)$(@VARIABLE@=complete "$program" zsh $((CURRENT - 1)) -- "${(@Q)words}" 2>/dev/null)}")
    if [[ ${lines[1]} == files* ]]; then
        local prefix=${lines[1]#files$'\t'}
        prefix=${prefix%%$'\t'*}
        (( ${#prefix} )) && compset -p ${#prefix}
        _files
        return
    fi
    for line in "${(@)lines[2,-1]}"; do
        [[ -n $line ]] || continue
        word=${line%%$'\t'*}
        candidates+=("$word")
        shown+=("$word  -- ${line#*$'\t'}")
    done
    (( ${#candidates} )) && compadd -l -d shown -a candidates
}
if [[ ${funcstack[1]} == _@FUNCTION@ ]]; then
    _@FUNCTION@ "$@"
else
    compdef _@FUNCTION@ @PROGRAM@
fi
)script";

// The words before the cursor include the program, so their count is the index of the current
// word, which is sent last. "$current" is quoted so that an empty word still arrives as an
// argument. For files, the value is cut from the current word by the length of the prefix, and the
// prefix is put back before each path. The -f on the last line turns off fish's own file names,
// leaving those the function prints.
constexpr std::string_view fish_script =
    R"script(# fish completion for @PROGRAM@: @VARIABLE@=fish @PROGRAM@ | source
function __@FUNCTION@_complete
    set -l words (commandline -opc)
    set -l current (commandline -ct | string unescape)
    set -l program @PROGRAM@
    if string match -q -- '*/*' $words[1]; and test -x $words[1]
        set program $words[1]
    end
    set -l lines (env @VARIABLE@=complete $program fish (count $words) -- $words "$current" 2>/dev/null)
    or return
    set -l kind $lines[1]
    set -e lines[1]
    if string match -q -- 'files*' $kind
        set -l prefix (string split -f 2 \t -- $kind)
        set -l value (string sub -s (math (string length -- "$prefix") + 1) -- "$current")
        for path in (__fish_complete_path $value)
            printf '%s%s\n' $prefix $path
        end
        return
    end
    printf '%s\n' $lines
end
complete -c @PROGRAM@ -f -a '(__@FUNCTION@_complete)'
)script";

// For "app su" two words are collected and the cursor is 1. For "app sub " the word being
// completed is empty and not among the elements, so the cursor is 2, one past the end, which
// complete() reads as an empty word. The variable is restored in finally because it belongs to the
// user's session and would otherwise change later runs of the program. The word stands in for a
// missing description because CompletionResult refuses an empty tooltip.
constexpr std::string_view powershell_script = R"script(# PowerShell completion for @PROGRAM@:
#   $env:@VARIABLE@ = 'powershell'; @PROGRAM@ | Out-String | Invoke-Expression; Remove-Item Env:@VARIABLE@
Register-ArgumentCompleter -Native -CommandName '@PROGRAM@' -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)
    # The words up to the cursor; the last is the one being completed unless it is empty.
    $words = @()
    foreach ($element in $commandAst.CommandElements) {
        if ($element.Extent.StartOffset -gt $cursorPosition) { break }
        if ($element -is [System.Management.Automation.Language.StringConstantExpressionAst]) {
            $words += $element.Value
        } else {
            $words += $element.Extent.Text
        }
    }
    $cursor = $words.Count
    if ($wordToComplete) { $cursor -= 1 }
    $saved = $env:@VARIABLE@
    $env:@VARIABLE@ = 'complete'
    try {
        # '--' quoted: PowerShell passes it on to the program as a word of its own.
        $lines = @(& '@PROGRAM@' powershell $cursor '--' @words 2>$null)
    } finally {
        $env:@VARIABLE@ = $saved
    }
    # "files": nothing offered here, so that PowerShell completes file names itself.
    if ($lines.Count -eq 0 -or $lines[0] -ne 'words') { return }
    $lines | Select-Object -Skip 1 | ForEach-Object {
        $word, $description = $_ -split "`t", 2
        if (-not $description) { $description = $word }
        [System.Management.Automation.CompletionResult]::new($word, $word, 'ParameterValue', $description)
    }
}
)script";

// Works byte by byte and keeps case, unlike completion_variable: my-app becomes my_app. A leading
// digit does no harm, as the templates put an underscore before the name.
std::string identifier(std::string_view program) {
    std::string out;
    for (const char c : program) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        out += plain ? c : '_';
    }
    return out;
}

// The script with @PROGRAM@, @VARIABLE@ and @FUNCTION@ replaced by the names they stand for.
std::string with_names(std::string_view script, std::string_view program) {
    const std::string variable = completion_variable(program);
    const std::string function = identifier(program);
    std::string out;
    // The extra 256 bytes leave room for names longer than their placeholders; a longer result
    // still works but may reallocate.
    out.reserve(script.size() + 256);
    while (!script.empty()) {
        const std::size_t at = script.find('@');
        // When no '@' is left, at is npos and this copies the whole rest, so the loop can end on
        // the next line.
        out += script.substr(0, at);
        if (at == std::string_view::npos) break;
        script.remove_prefix(at);
        if (script.starts_with("@PROGRAM@")) {
            // Inserted names go straight to out and are not scanned again, so an '@' in the
            // program name cannot be taken for a placeholder.
            out += program;
            // The counts removed here and below are the lengths of the placeholders, both '@'
            // signs included, and must change with them.
            script.remove_prefix(9);
        } else if (script.starts_with("@VARIABLE@")) {
            out += variable;
            script.remove_prefix(10);
        } else if (script.starts_with("@FUNCTION@")) {
            out += function;
            script.remove_prefix(10);
        } else {
            // An '@' of the script itself, as in "${words[@]}". Taking off this one character
            // keeps the loop moving and lets a placeholder right after it be found.
            out += '@';
            script.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace

std::string completion_script(Shell shell, std::string_view program) {
    switch (shell) {
        case Shell::Bash: return with_names(bash_script, program);
        case Shell::Zsh: return with_names(zsh_script, program);
        case Shell::Fish: return with_names(fish_script, program);
        case Shell::PowerShell: return with_names(powershell_script, program);
    }
    // Reached only by a value that has no case above.
    return {};
}

}  // namespace cmdline
