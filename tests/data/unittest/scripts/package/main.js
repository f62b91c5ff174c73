// @id = dorvex.test.script.include.package
// @description = Description éäè
// @task = app.command
// @includejs = lib/text.js

function exec(inData) {
    return includedText();
}
