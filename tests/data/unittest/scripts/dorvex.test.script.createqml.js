// @id = dorvex.test.script.createqml
// @description = A plain script file asks for a qml view
// @task = app.command
// @inputdatasource = none
// @timeout = -1
function exec(inData) {
    var view = Kivano.Ui.createQml("dorvex.test.script.createqml.qml");
    return "a qml view was loaded outside a package";
}
