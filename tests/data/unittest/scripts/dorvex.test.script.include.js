// @id = dorvex.test.script.include
// @description = Description éäè
// @task = app.command
// @includejs = dorvex.test.script.include.lib.js

function exec(inData) {
    return includedText();
}
