// Conversion functions that every filter finds in Kivano.Converter, beside the program's own
// date, time and number conversions. Evaluated anew into every script run, before the filter.
// Written for the program's script engine: var and function only.
(function (global) {
    if (typeof global.Kivano !== "object" || global.Kivano === null)
        global.Kivano = {};
    var kivano = global.Kivano;
    if (typeof kivano.Converter !== "object" || kivano.Converter === null)
        kivano.Converter = {};
    var converter = kivano.Converter;

    // The non-empty lines of the text; every CR and LF ends a line.
    function stringToLines(string) {
        var lines = string.match(/[^\r\n]+/g);
        return lines === null ? [] : lines;
    }

    // The text as rows of values. The first CR or LF met is the text's line break; the other
    // one is ignored outside delimited text. Inside delimited text a backslash takes the next
    // character as it is.
    function csvToTable(string, separator, textdelim) {
        if (!separator)
            separator = ",";
        if (!textdelim)
            textdelim = "\"";
        var table = [];
        if (string.length === 0)
            return table;
        var value = "";
        var row = [];
        var lineBreak = null;
        var inQuoted = false;
        var escape = false;
        var afterClosing = false;
        var afterBreak = false;
        var length = string.length;
        for (var i = 0; i < length; i++) {
            var c = string.charAt(i);
            if (inQuoted) {
                if (escape) {
                    value += c;
                    escape = false;
                } else if (c === "\\") {
                    escape = true;
                } else if (c === textdelim) {
                    inQuoted = false;
                    afterClosing = true;
                } else {
                    // A run of ordinary characters is taken at once: a long value would
                    // otherwise be built one character at a time.
                    var end = i + 1;
                    while (end < length) {
                        var next = string.charAt(end);
                        if (next === "\\" || next === textdelim)
                            break;
                        end++;
                    }
                    value += string.substring(i, end);
                    i = end - 1;
                }
                continue;
            }
            if (c === "\r" || c === "\n") {
                if (lineBreak === null)
                    lineBreak = c;
                if (c !== lineBreak)
                    continue;
                if (!afterBreak)
                    row.push(value);
                table.push(row);
                value = "";
                row = [];
                afterBreak = true;
                inQuoted = false;
                escape = false;
                afterClosing = false;
                continue;
            }
            if (c === separator) {
                row.push(value);
                value = "";
                afterClosing = false;
            } else if (c === textdelim) {
                value = "";
                inQuoted = true;
            } else {
                // The run of ordinary characters up to the next separator, delimiter or line
                // break, taken at once; dropped after a closing delimiter.
                var stop = i + 1;
                while (stop < length) {
                    var following = string.charAt(stop);
                    if (following === separator || following === textdelim || following === "\r"
                        || following === "\n")
                        break;
                    stop++;
                }
                if (!afterClosing)
                    value += string.substring(i, stop);
                i = stop - 1;
            }
            afterBreak = false;
        }
        if (!afterBreak) {
            row.push(value);
            table.push(row);
        }
        return table;
    }

    // Each line cut into fields of the given lengths, from its start.
    function flvToTable(string, fieldLengths) {
        var table = [];
        var lines = stringToLines(string);
        for (var i = 0; i < lines.length; i++) {
            var line = lines[i];
            var row = [];
            var start = 0;
            for (var j = 0; j < fieldLengths.length; j++) {
                var fieldLength = Number(fieldLengths[j]);
                row.push(line.substr(start, fieldLength));
                start += fieldLength;
            }
            table.push(row);
        }
        return table;
    }

    // Each word capitalised; a word with a digit (a reference) stays as it is.
    function stringToCamelCase(string) {
        return string.replace(/[^ '()*+,\-.;\n\r]+/g, function (word) {
            if (/[0-9]/.test(word))
                return word;
            return word.charAt(0).toUpperCase() + word.substr(1).toLowerCase();
        });
    }

    function stringToTitleCase(string) {
        if (string.length === 0)
            return "";
        return string.charAt(0).toUpperCase() + string.substr(1).toLowerCase();
    }

    function tableToTsv(table, defaultChar) {
        if (!defaultChar)
            defaultChar = " ";
        var replacement = function () {
            return defaultChar;
        };
        var text = "";
        for (var i = 0; i < table.length; i++) {
            var row = table[i];
            var values = [];
            for (var j = 0; j < row.length; j++)
                values.push(row[j].replace(/[\t\n\r]/g, replacement));
            text += values.join("\t") + "\n";
        }
        return text;
    }

    function tableToCsv(table) {
        var text = "";
        for (var i = 0; i < table.length; i++) {
            var row = table[i];
            var values = [];
            for (var j = 0; j < row.length; j++) {
                var value = row[j];
                if (/[,\n\r]/.test(value))
                    value = "\"" + value.replace(/"/g, "'") + "\"";
                values.push(value);
            }
            text += values.join(",") + "\n";
        }
        return text;
    }

    // A readable dump of nested arrays, one value a line, each level indented by three blanks.
    function arrayToFormattedString(value, ident) {
        if (!ident)
            ident = "";
        if (value === undefined)
            return "";
        if (value instanceof Array) {
            var text = ident + "[\n";
            for (var i = 0; i < value.length; i++)
                text += arrayToFormattedString(value[i], ident + "   ");
            return text + ident + "]\n";
        }
        if (value instanceof String)
            return ident + value + "\n";
        return ident + value.toString() + "\n";
    }

    // The parts of a date text cut by one of the three formats; empty parts otherwise.
    function dateParts(string, format) {
        if (format === "YYYY-MM-DD")
            return { year: string.substr(0, 4), month: string.substr(5, 2), day: string.substr(8, 2) };
        if (format === "DD.MM.YYYY")
            return { year: string.substr(6, 4), month: string.substr(3, 2), day: string.substr(0, 2) };
        if (format === "YYYYMMDD")
            return { year: string.substr(0, 4), month: string.substr(4, 2), day: string.substr(6, 2) };
        return { year: "", month: "", day: "" };
    }

    // That local day at midnight, or null when the parts are no date.
    function localDate(year, month, day) {
        if (!/^[0-9]{4}$/.test(year) || !/^[0-9]{2}$/.test(month) || !/^[0-9]{2}$/.test(day))
            return null;
        var date = new Date(2000, 0, 1, 0, 0, 0, 0);
        date.setFullYear(Number(year), Number(month) - 1, Number(day));
        if (date.getMonth() !== Number(month) - 1 || date.getDate() !== Number(day))
            return null;
        return date;
    }

    function stringToDate(value, format) {
        if (!format)
            format = "YYYY-MM-DD";
        if (value === undefined)
            return new Date();
        var expected = format === "YYYYMMDD" ? 8 : 10;
        var known = format === "YYYY-MM-DD" || format === "DD.MM.YYYY" || format === "YYYYMMDD";
        if (!known || typeof value !== "string" || value.length !== expected)
            return new Date();
        var parts = dateParts(value, format);
        var date = localDate(parts.year, parts.month, parts.day);
        return date === null ? new Date() : date;
    }

    function changeDateFormat(string, inputFormat, outputFormat) {
        if (!inputFormat)
            inputFormat = "YYYY-MM-DD";
        if (!outputFormat)
            outputFormat = "YYYYMMDD";
        if (string.length < inputFormat.length)
            return "";
        var parts = dateParts(string, inputFormat);
        if (outputFormat === "DDMM")
            return parts.day + parts.month;
        if (outputFormat === "YYYYMMDD")
            return parts.year + parts.month + parts.day;
        return "";
    }

    // One row per object with the values of the named properties it has; a missing one is
    // skipped, so the later values move to the left.
    function objectsToTable(objectArray, fieldList) {
        var table = [];
        if (objectArray.length === 0 || fieldList.length === 0)
            return table;
        for (var i = 0; i < objectArray.length; i++) {
            var object = objectArray[i];
            var row = [];
            for (var j = 0; j < fieldList.length; j++) {
                var name = fieldList[j];
                if (name in object)
                    row.push(object[name].toString());
            }
            table.push(row);
        }
        return table;
    }

    // A date "yyyyMMdd" or "yyyy-mm-dd" with a time "hh:mm[:ss[.zzz]]" or "hhmm[ss[zzz]]".
    function toDate(dateKivano, timeKivano) {
        if (typeof dateKivano !== "string")
            return null;
        var date = null;
        if (dateKivano.length === 8)
            date = localDate(dateKivano.substr(0, 4), dateKivano.substr(4, 2), dateKivano.substr(6, 2));
        else if (dateKivano.length === 10 && dateKivano.charAt(4) === "-" && dateKivano.charAt(7) === "-")
            date = localDate(dateKivano.substr(0, 4), dateKivano.substr(5, 2), dateKivano.substr(8, 2));
        if (date === null || typeof timeKivano !== "string")
            return date;
        var hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
        var time = timeKivano;
        if (time.indexOf(":") >= 0) {
            if (time.length >= 5) {
                hours = Number(time.substr(0, 2));
                minutes = Number(time.substr(3, 2));
            }
            if (time.length >= 8)
                seconds = Number(time.substr(6, 2));
            if (time.length === 12)
                milliseconds = Number(time.substr(9, 3));
        } else {
            if (time.length >= 4) {
                hours = Number(time.substr(0, 2));
                minutes = Number(time.substr(2, 2));
            }
            if (time.length >= 6)
                seconds = Number(time.substr(4, 2));
            if (time.length >= 9)
                milliseconds = Number(time.substr(6, 3));
        }
        date.setHours(hours, minutes, seconds, milliseconds);
        return date;
    }

    converter.stringToLines = stringToLines;
    converter.csvToTable = csvToTable;
    converter.flvToTable = flvToTable;
    converter.stringToCamelCase = stringToCamelCase;
    converter.stringToTitleCase = stringToTitleCase;
    converter.tableToTsv = tableToTsv;
    converter.tableToCsv = tableToCsv;
    converter.arrayToFormattedString = arrayToFormattedString;
    converter.stringToDate = stringToDate;
    converter.changeDateFormat = changeDateFormat;
    converter.objectsToTable = objectsToTable;
    converter.toDate = toDate;
})(this);
