// Defined here, called by the script that names this file in its "includejs" header.
function includedText() {
    return "Text éäè";
}
