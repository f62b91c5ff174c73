// @id = dorvex.test.script.createui
// @description = A script loads the form beside it
// @task = app.command
// @inputdatasource = none
function exec(inData) {
    var form = Kivano.Ui.createUi("dorvex.test.script.createui.ui");
    if (!form)
        throw "no form";
    var edit = form.findChild("nameLineEdit");
    if (!edit || edit.objectName != "nameLineEdit")
        throw "the form has no child nameLineEdit";
    if (edit.text != "Preset")
        throw "the child's text is " + edit.text;
    return "ok";
}
