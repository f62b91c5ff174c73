// @id = dorvex.test.script.objectscb
// @description = Accounting queries of the document object on the small book
// @task = app.command
//
// The book: 2014, two decimals; accounts 1000 (opening 500.00), 1020 (opening 1000.00), 1090,
// 3000, 4000; transactions (debit/credit) 01-10 1000/3000 200.00, 02-15 4000/1000 50.00,
// 03-01 1090/1000 30.00, 03-02 1000/1090 30.00, 04-20 1020/1000 100.00.

function check(what, got, expected) {
    if (got !== expected)
        throw what + ": " + got + " instead of " + expected;
}

function figures(b) {
    return [b.opening, b.debit, b.credit, b.balance, b.total].join("|");
}

function run() {
    var d = Kivano.document;
    check("valid", d.isValid, true);

    // No position was given.
    var c = d.cursor;
    check("cursor", [c.tableName, c.rowNr, c.columnName, c.selectionTop, c.selectionBottom].join("|"),
          "|-1||-1|-1");

    // 1000: debit 200 + 30 = 230.00, credit 50 + 30 + 100 = 180.00, balance 500 + 50 = 550.00.
    check("1000", figures(d.currentBalance("1000")), "500.00|230.00|180.00|550.00|50.00");
    // From 03-01 the opening holds January and February: 500 + 200 - 50 = 650.00.
    check("from iso", figures(d.currentBalance("1000", "2014-03-01")),
          "650.00|30.00|130.00|550.00|-100.00");
    check("from stored", figures(d.currentBalance("1000", "20140301")),
          "650.00|30.00|130.00|550.00|-100.00");
    // A date that cannot be read leaves the whole year.
    check("unreadable", figures(d.currentBalance("1000", "2014-3-1")),
          "500.00|230.00|180.00|550.00|50.00");
    check("1090", figures(d.currentBalance("1090")), "|30.00|30.00||");
    // 1000, 1020, 1090: opening 1500.00, debit 230 + 100 + 30, credit 180 + 30.
    check("10*", figures(d.currentBalance("10*")), "1500.00|360.00|210.00|1650.00|150.00");
    check("contra", figures(d.currentBalance("1000&3000")), "|200.00||200.00|200.00");
    check("january", figures(d.currentBalance("1000", "2014-01-01", "2014-01-31", "x")),
          "500.00|200.00||700.00|200.00");
    check("budget", figures(d.budgetBalance("1000")), "||||");

    // March and April: carried 650.00, then -30 = 620.00, +30 = 650.00, -100 = 550.00.
    var card = d.currentCard("1000", "2014-03-01", "2014-04-30");
    check("card name", card.name, "CurrentCard_1000");
    check("card rows", card.rowCount, 5);
    var balances = [];
    for (var i = 0; i < card.rowCount; ++i)
        balances.push(card.value(i, "JCBalance"));
    check("card balances", balances.join("|"), "650.00|620.00|650.00|550.00|550.00");
    check("card debit", card.value(4, "JCDebit"), "30.00");
    check("card credit", card.value(4, "JCCredit"), "130.00");
    var again = d.currentCard("1000", "2014-03-01", "2014-04-30");
    check("new card", again !== card && again.rowCount === 5, true);

    check("start", d.startPeriod(), "2014-01-01");
    check("end", d.endPeriod(), "2014-12-31");
    check("2Q", d.startPeriod("2Q"), "2014-04-01");
    check("2M", d.endPeriod("2M"), "2014-02-28");

    // No VAT on this book: both answer the empty map.
    check("vat amounts", JSON.stringify(d.vatAmountsCalc("V80", "100.00")), "{}");
    check("vat balance", JSON.stringify(d.vatCurrentBalance("V80", "", "", null)), "{}");
}

function exec(inData) {
    try {
        run();
    } catch (e) {
        return "@Error: " + e;
    }
    return "ok";
}
