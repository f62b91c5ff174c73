#!/usr/bin/env bash
# Copies the action icons of the tool bars and menus into src/ui/resources under the names the
# program loads (<name>_<size>.png), from the Tango icon theme of Debian's tango-icon-theme
# package (public domain, see src/ui/resources/ICONS.txt). Run it by hand after changing the
# table below, and list new files in src/ui/kivui.qrc.
set -euo pipefail
cd "$(dirname "$0")/.."
tango=/usr/share/icons/Tango
[ -d "$tango" ] || { echo "install tango-icon-theme first" >&2; exit 1; }
while read -r name source; do
    [ -n "$name" ] || continue
    for size in 16 24 32; do
        cp "$tango/${size}x${size}/$source.png" "src/ui/resources/${name}_${size}.png"
    done
done <<'TABLE'
new actions/document-new
open actions/document-open
save actions/document-save
pdfex mimetypes/gnome-mime-application-pdf
print actions/document-print
preview actions/document-print-preview
page_setup mimetypes/x-office-document
properties actions/document-properties
sendbyemail actions/mail-message-new
cut actions/edit-cut
copy actions/edit-copy
paste actions/edit-paste
undo actions/edit-undo
redo actions/edit-redo
ricopia actions/go-down
rigaadd actions/list-add
rigadel actions/list-remove
campi mimetypes/x-office-spreadsheet
kivtable mimetypes/x-office-spreadsheet
rectutto actions/view-refresh
refresh actions/view-refresh
recsemplice apps/accessories-calculator
find actions/edit-find
findnext actions/system-search
execute actions/media-playback-start
scheda_conto_freccia actions/go-jump
nextwin actions/go-next
prevwin actions/go-previous
cascadewin apps/preferences-system-windows
Printing/go-first actions/go-first
Printing/go-last actions/go-last
Printing/go-next actions/go-next
Printing/go-previous actions/go-previous
TABLE
