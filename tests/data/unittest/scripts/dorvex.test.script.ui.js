// @id = dorvex.test.script.ui
// @description = A script asks every dialog of Ui once
// @task = app.command
// @inputdatasource = none
// Answered by the test: every dialog accepted as it opens, Yes to the question.
function check(what, value, expected) {
    if (value !== expected)
        throw what + " gave " + value + " instead of " + expected;
}

function exec(inData) {
    check("getDouble", Kivano.Ui.getDouble("Title", "Label"), 0);
    check("getInt", Kivano.Ui.getInt("Title", "Label"), 0);
    check("getItem", Kivano.Ui.getItem("Title", "Label", ["A", "B", "C"], 2), "C");
    check("getText", Kivano.Ui.getText("Title", "Label", "Text"), "Text");
    var period = Kivano.Ui.getPeriod("Title", "20130101", "20131231");
    check("getPeriod start", period.startDate, "2013-01-01");
    check("getPeriod end", period.endDate, "2013-12-31");
    check("getPeriod selection", period.hasSelection, "false");
    Kivano.Ui.showInformation("Title", "Information");
    check("showQuestion", Kivano.Ui.showQuestion("Title", "Question"), true);
    Kivano.Ui.showText("Title", "Text");
    return "ok";
}
