// @id = dorvex.test.script.createqml.package
// @description = A package loads its own qml view
// @task = app.command
// @inputdatasource = none
function exec(inData) {
    var view = Kivano.Ui.createQml("view.qml");
    if (!view)
        throw "no viewer";
    view.deleteLater();
    return "ok";
}
