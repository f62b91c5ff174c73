// @id = dorvex.test.script.convert
// @description = Conversion functions of Kivano.Converter
// @task = app.command
//
// Runs under the locale "de_CH" (dates dd.MM.yy, group separator "'", decimal point ".") with
// the clock in 2024. Returns "@Error: " and what differed at the first mismatch.

function differs(what, actual, expected) {
    if (actual === expected)
        return "";
    return what + ": '" + actual + "' instead of '" + expected + "'";
}

function sameDate(date, year, month, day, hours, minutes, seconds, milliseconds) {
    return date instanceof Date && date.getFullYear() === year && date.getMonth() === month - 1
        && date.getDate() === day && date.getHours() === hours && date.getMinutes() === minutes
        && date.getSeconds() === seconds && date.getMilliseconds() === milliseconds;
}

function checks() {
    var c = Kivano.Converter;
    var results = [];

    // Native conversions.
    results.push(differs("toInternalDateFormat('31.12.13')", c.toInternalDateFormat("31.12.13"), "2013-12-31"));
    results.push(differs("toInternalDateFormat(Date)", c.toInternalDateFormat(new Date(2013, 11, 31)), "2013-12-31"));
    results.push(differs("toInternalDateFormat(42)", c.toInternalDateFormat(42), ""));
    results.push(differs("toInternalNumberFormat('1\\'200.45')", c.toInternalNumberFormat("1'200.45"), "1200.45"));
    results.push(differs("toInternalNumberFormat('1.200,45', ',')", c.toInternalNumberFormat("1.200,45", ","), "1200.45"));
    results.push(differs("toInternalNumberFormat(0)", c.toInternalNumberFormat(0), ""));
    results.push(differs("toLocaleNumberFormat(-1234.5)", c.toLocaleNumberFormat(-1234.5), "-1'234.50"));
    results.push(differs("toLocaleNumberFormat('0')", c.toLocaleNumberFormat("0"), "0.00"));
    results.push(differs("toLocaleNumberFormat('0', 2, false)", c.toLocaleNumberFormat("0", 2, false), ""));
    results.push(differs("toLocaleDateFormat('2013-12-31')", c.toLocaleDateFormat("2013-12-31"), "31.12.2013"));
    results.push(differs("toLocaleDateFormat('2013-12-31', 'yyyy/MM/dd')", c.toLocaleDateFormat("2013-12-31", "yyyy/MM/dd"), "2013/12/31"));
    results.push(differs("toLocaleDateFormat(true)", c.toLocaleDateFormat(true), ""));

    // The conversion library.
    results.push(differs("tableToCsv", c.tableToCsv([["a\"b,c", "x"]]), "\"a'b,c\",x\n"));
    results.push(differs("tableToTsv", c.tableToTsv([["a\tb", "c\nd"]]), "a b\tc d\n"));
    results.push(differs("changeDateFormat('2013-12-31')", c.changeDateFormat("2013-12-31"), "20131231"));
    results.push(differs("changeDateFormat DDMM", c.changeDateFormat("2013-12-31", "", "DDMM"), "3112"));
    results.push(differs("changeDateFormat DD.MM.YYYY", c.changeDateFormat("31.12.2013", "DD.MM.YYYY"), "20131231"));
    results.push(differs("changeDateFormat('2013-12')", c.changeDateFormat("2013-12"), ""));
    if (!sameDate(c.toDate("20140214", "143401123"), 2014, 2, 14, 14, 34, 1, 123))
        results.push("toDate('20140214', '143401123')");
    if (!sameDate(c.toDate("2014-02-14", "14:34"), 2014, 2, 14, 14, 34, 0, 0))
        results.push("toDate('2014-02-14', '14:34')");
    if (c.toDate("2014-2-14") !== null)
        results.push("toDate('2014-2-14') is not null");
    if (c.toDate("junkjunk") !== null)
        results.push("toDate('junkjunk') is not null");
    results.push(differs("stringToCamelCase", c.stringToCamelCase("PAYMENT TO L'ATELIER RF18ABC"), "Payment To L'Atelier RF18ABC"));
    results.push(differs("stringToTitleCase", c.stringToTitleCase("hELLO wORLD"), "Hello world"));
    results.push(differs("stringToTitleCase('')", c.stringToTitleCase(""), ""));
    var table = c.objectsToTable([{ a: "1", b: "2" }, { b: "3" }], ["a", "b"]);
    results.push(differs("objectsToTable", table.length + ":" + table[0].join("|") + ":" + table[1].join("|"), "2:1|2:3"));
    table = c.flvToTable("abcdefgh", [3, 3]);
    results.push(differs("flvToTable", table.length + ":" + table[0].join("|"), "1:abc|def"));
    results.push(differs("arrayToFormattedString", c.arrayToFormattedString(["x", ["y"]]), "[\n   x\n   [\n      y\n   ]\n]\n"));
    if (!sameDate(c.stringToDate("31.12.2013", "DD.MM.YYYY"), 2013, 12, 31, 0, 0, 0, 0))
        results.push("stringToDate('31.12.2013', 'DD.MM.YYYY')");

    for (var i = 0; i < results.length; i++) {
        if (results[i] !== "")
            return results[i];
    }
    return "";
}

function exec(inData) {
    var mismatch = checks();
    if (mismatch !== "")
        return "@Error: " + mismatch;
    return "ok";
}
