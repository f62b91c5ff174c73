// @id = dorvex.test.script.objects
// @description = Cursor, document, tables and rows on the small book with eight accounts
// @task = app.command
//
// The book: 2014, two decimals; accounts 1000, 1020, 1090, 2000, 2800, 3000, 4000, 6000;
// transactions (debit/credit) 01-10 1000/3000 200.00, 02-15 4000/1000 50.00 "R&D <b>",
// 03-01 1090/1000 30.00, 03-02 1000/1090 30.00, 04-20 1020/1000 100.00. The run is given the
// cursor on Accounts row 7, column Balance, with rows 2 to 7 selected.

function check(what, got, expected) {
    if (got !== expected)
        throw what + ": " + got + " instead of " + expected;
}

function run() {
    var d = Kivano.document;
    var c = d.cursor;
    check("cursor", [c.tableName, c.rowNr, c.columnName, c.selectionTop, c.selectionBottom].join("|"),
          "Accounts|7|Balance|2|7");

    check("lower case name", d.table("accounts").isValid, false);
    var accounts = d.table("Accounts");
    check("Accounts", accounts.isValid, true);
    check("headers", accounts.headers.join(","), accounts.columnNames.join(","));
    check("date", d.value("Transactions", 0, "Date"), "2014-01-10");
    check("amount", d.value("Transactions", 0, "Amount"), "200.00");
    check("row -1", d.value("Transactions", -1, "Date"), undefined);
    check("row count", d.value("Transactions", 5, "Date"), undefined);
    check("unknown column", d.value("Transactions", 0, "NoColumn"), undefined);
    check("no Syskey", d.tableNames.indexOf("Syskey"), -1);
    check("no id", d.info("Base", "NoSuchId"), undefined);
    var fileName = d.info("Base", "FileName");
    check("file name", fileName.indexOf("dorvex.test.script.objects.ac2") >= 0, true);

    var t = d.table("Transactions");
    check("rowCount", t.rowCount, 5);
    var r = t.row(-5);
    check("row -5", r.rowNr, -5);
    check("row -5 valid", r.isValid, false);
    check("row past the end", t.row(t.rowCount).rowNr, -1);
    check("by iso date", t.findRowByValue("Date", "2014-02-15").rowNr, 1);
    check("by stored date", t.findRowByValue("Date", "20140215").rowNr, 1);
    check("callback 1", t.findRows(function (row) { return 1; }).length, 0);
    check("callback 'true'", t.findRows(function (row) { return "true"; }).length, 0);
    check("callback throws", t.findRows(function (row) { throw "x"; }).length, 0);

    var tsv = t.toTsv(["Date", "Amount"]);
    check("tsv start", tsv.indexOf("Date\tAmount\n2014-01-10\t200.00\n"), 0);
    check("tsv lines", tsv.split("\n").filter(function (l) { return l.length > 0; }).length, 6);
    check("escaped", t.toHtml(["Description"]).indexOf("R&amp;D &lt;b&gt;") >= 0, true);
    // 3000 holds -200.00: a negative amount, in red unless everything prints black.
    var html = accounts.toHtml(["Account", "Balance"], true);
    check("negative cell", html.indexOf('<td class="amount negative" align="right">') >= 0, true);
    check("red", html.indexOf(".negative {color:red;}") >= 0, true);

    // The rows of 30.00 under the caption "Transfers", then narrowed to its first row.
    t.extractRows(function (row) { return row.value("Amount") === "30.00"; }, "Transfers");
    var names = d.tableNames;
    var extract = null;
    for (var i = 0; i < names.length; ++i) {
        var candidate = d.table(names[i]);
        if (candidate.isValid && names[i] !== "Transactions" && candidate.rowCount === 2
                && candidate.value(0, "Amount") === "30.00")
            extract = candidate;
    }
    check("extract listed", extract !== null, true);
    extract.extractRows(function (row, i) { return i === 0; }, "");
    check("narrowed", d.table(extract.name).rowCount, 1);
    // The source is untouched.
    check("source", d.table("Transactions").rowCount, 5);
    check("file name kept", d.info("Base", "FileName"), fileName);
}

function exec(inData) {
    try {
        run();
    } catch (e) {
        return "@Error: " + e;
    }
    return "ok";
}
