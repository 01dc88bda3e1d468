# PowerShell completion for kiv:
#   $env:KIV_COMPLETE = 'powershell'; kiv | Out-String | Invoke-Expression; Remove-Item Env:KIV_COMPLETE
Register-ArgumentCompleter -Native -CommandName 'kiv' -ScriptBlock {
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
    $saved = $env:KIV_COMPLETE
    $env:KIV_COMPLETE = 'complete'
    try {
        # '--' quoted: PowerShell passes it on to the program as a word of its own.
        $lines = @(& 'kiv' powershell $cursor '--' @words 2>$null)
    } finally {
        $env:KIV_COMPLETE = $saved
    }
    # "files": nothing offered here, so that PowerShell completes file names itself.
    if ($lines.Count -eq 0 -or $lines[0] -ne 'words') { return }
    $lines | Select-Object -Skip 1 | ForEach-Object {
        $word, $description = $_ -split "`t", 2
        if (-not $description) { $description = $word }
        [System.Management.Automation.CompletionResult]::new($word, $word, 'ParameterValue', $description)
    }
}
