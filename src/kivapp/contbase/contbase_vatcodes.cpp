/*
 * Checks edited rows of the VAT code table and explains its cells. The edit path and the cell
 * description both read the row afresh into a TipoRigaCodIva through ReadVatCodeRowBase, so the
 * errors shown come from the row's present contents. An edit then sets the row's state attribute,
 * replaces its messages and, for the columns that matter, marks that everything must be
 * recalculated. The cell description shows such a mark as an error of its own, with a shortcut
 * text from a provider shared by all ContBase objects.
 */
#include "contbase.h"

#include "appglobals.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "infomessages.h"
#include "kdtabdati.h"
#include "msgmgr.h"
#include "tiporiga.h"
#include "tiporigacodiva.h"

using namespace kiv::col;

namespace {

// The static is built on the first call, so the setter and the reader share one provider whichever
// of them runs first.
ContBase::ShortcutTextProvider &ShortcutProvider()
{
    static ContBase::ShortcutTextProvider provider;
    return provider;
}

constexpr int kRecheckShortcut = 1;

} // namespace

void ContBase::SetShortcutTextProvider(ShortcutTextProvider provider)
{
    ShortcutProvider() = std::move(provider);
}

// An empty provider must not be called: until one is installed the result is an empty string, and
// the recheck message is still built with it.
QString ContBase::GetShortcutText(int kind)
{
    const ShortcutTextProvider &provider = ShortcutProvider();
    return provider ? provider(kind) : QString();
}

// Does its work only on the call made with after set. The whole row is read back, not just the
// changed cell, because a check can combine columns, as errGruppoEGrUguale does.
void ContBase::UpdateVatCodeRow(bool after, int row, int columnId)
{
    KDTabDati *codes = GetTabCodiciIva();
    if (!after || !codes)
        return;
    TipoRiga values;
    if (!codes->GetRiga(row, values))
        return;
    TipoRigaCodIva record;
    ReadVatCodeRowBase(row, values, record);
    codes->SetRowAttribute(row, record.state);
    // Posted for every state: the poster first removes what an earlier check left, so a
    // corrected row loses its messages.
    PostVatCodeRowMessages(record);
    // A change of the VAT code counts even when it empties the cell. The columns of the second
    // group count only when the row has a code: a rate typed into a row without one leaves the
    // mark alone, and entering the code later sets it. Nothing here takes the mark back.
    switch (columnId) {
    case VatCodes::VatCode:
    case -2:
        m_datiBase.DeveRicalcolareTutto = true;
        break;
    case VatCodes::IsDue:
    case VatCodes::VatRate:
    case VatCodes::VatAccount:
    case VatCodes::AmountType:
    case VatCodes::VatRateOnGross:
    case VatCodes::RoundMin:
        if (!record.vatCode.isEmpty())
            m_datiBase.DeveRicalcolareTutto = true;
        break;
    default:
        break;
    }
}

// Returns true on every path, also without a message manager, so the result does not tell whether
// the row has errors.
bool ContBase::PostVatCodeRowMessages(const TipoRigaCodIva &record)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    KDTabDati *codes = GetTabCodiciIva();
    if (!messages)
        return true;
    // Must run before the loop, or it would remove the messages just added.
    messages->ClearList(GetDocument(), codes, record.rowIndex, false);
    const struct
    {
        bool set;
        int code;
        // Refers to a string inside record, which outlives this local table.
        const QString &argument;
        // The cell the message is attached to, not always the source of the argument:
        // errGruppoEGrUguale quotes gr but is attached to Group.
        int column;
    } checks[] = {
        {record.CODIVADOPPIO, ContaMsg::CODIVADOPPIO, record.vatCode, VatCodes::VatCode},
        {record.errContoIvaNonTrovato, ContaMsg::errContoIvaNonTrovato, record.vatAccountColumn,
         VatCodes::VatAccount},
        {record.errContoIvaNonInDivisaBase, ContaMsg::errContoIvaNonInDivisaBase,
         record.vatAccountColumn, VatCodes::VatAccount},
        {record.errCodIvaENomeGruppo, ContaMsg::errCodIvaENomeGruppo, record.vatCode,
         VatCodes::VatCode},
        {record.errGruppoNonTrovato, ContaMsg::errGruppoNonTrovato, record.gr, VatCodes::Gr},
        {record.errGruppoEGrUguale, ContaMsg::errGruppoEGrUguale, record.gr, VatCodes::Group},
        {record.errGruppoDoppio, ContaMsg::errGruppoDoppio, record.group, VatCodes::Group},
    };
    for (const auto &check : checks) {
        if (check.set)
            messages->AddMsgTextRowType2(ContaMsg(check.code), check.argument, codes,
                                         record.rowIndex, check.column);
    }
    return true;
}

void ContBase::DescribeVatCodeCell(InfoMessages &info, int row, int columnId)
{
    KDTabDati *codes = GetTabCodiciIva();
    if (!codes)
        return;
    TipoRiga values;
    codes->GetRiga(row, values);
    TipoRigaCodIva record;
    ReadVatCodeRowBase(row, values, record);

    if (GetDatiBaseConta().DeveRicalcolareTutto) {
        ContaMsg recheck(ContaMsg::DEVERICALCOLARETUTTO);
        recheck.AddArg(GetShortcutText(kRecheckShortcut));
        info.AddErrorText(recheck);
    }
    // The same error flags as in PostVatCodeRowMessages, but without a column, since they are
    // listed whichever cell is described. A new flag needs an entry in both tables.
    const struct
    {
        bool set;
        int code;
        const QString &argument;
    } errors[] = {
        {record.CODIVADOPPIO, ContaMsg::CODIVADOPPIO, record.vatCode},
        {record.errContoIvaNonTrovato, ContaMsg::errContoIvaNonTrovato, record.vatAccountColumn},
        {record.errCodIvaENomeGruppo, ContaMsg::errCodIvaENomeGruppo, record.vatCode},
        {record.errGruppoNonTrovato, ContaMsg::errGruppoNonTrovato, record.gr},
        {record.errGruppoEGrUguale, ContaMsg::errGruppoEGrUguale, record.gr},
        {record.errGruppoDoppio, ContaMsg::errGruppoDoppio, record.group},
        {record.errContoIvaNonInDivisaBase, ContaMsg::errContoIvaNonInDivisaBase,
         record.vatAccountColumn},
    };
    for (const auto &error : errors) {
        if (error.set)
            info.AddErrorAmount(error.argument, ContaMsg(error.code));
    }

    if (columnId == VatCodes::AmountType) {
        info.AddText(ContaText(ContaText::TXT_IVACOD_SPIEGA_IMPORTOBASEIS).GetText());
        const QString type = values.GetCampo(VatCodes::AmountType);
        QString key;
        // Stays -1 for a value other than empty, "0", "1" or "2"; a cell holding "3" then gets the
        // general explanation without a "key = text" line.
        int text = -1;
        if (type.isEmpty() || type == QLatin1String("0")) {
            key = ContaText(ContaText::TXT_ZERO_OR_NULL).GetText();
            text = ContaText::TXT_IVACOD_IMPORTOBASEIS_0;
        } else if (type == QLatin1String("1")) {
            key = type;
            text = ContaText::TXT_IVACOD_IMPORTOBASEIS_1;
        } else if (type == QLatin1String("2")) {
            key = type;
            text = ContaText::TXT_IVACOD_IMPORTOBASEIS_2;
        }
        if (text >= 0)
            info.AddText(QStringLiteral("%1 = %2").arg(key, ContaText(text).GetText()));
    }
    // A negative row means there is no account to describe, so no line is added.
    if (record.vatAccountRow >= 0) {
        QString description;
        GetAccountCell(record.vatAccountTable, record.vatAccountRow, Accounts::Description,
                       description);
        info.AddTableRow(record.vatAccount, description, QString(), QString(), QString(), QString(),
                         QString());
    }
    // The group is looked up in the VAT code table itself, so its description comes from another
    // row of the same table.
    if (record.grRow >= 0) {
        QString description;
        codes->GetCampo(record.grRow, VatCodes::Description, description);
        info.AddTableRow(record.gr, description, QString(), QString(), QString(), QString(),
                         QString());
    }
}
