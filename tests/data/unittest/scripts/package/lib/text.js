// Defined here, called by the package's main script, which names this file in "includejs".
function includedText() {
    return "Text éäè";
}
