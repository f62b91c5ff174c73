#pragma once

#include <QString>

#include <functional>
#include <memory>

class IdApplicazione;
class KivAction;
class KivCartella;
class LangModuleInfo;
class ListaContCampo;
class ParametriNuovoFile;

// The catalogue of document kinds: the name of every kind and group in the user's language,
// the logic object each kind gets, the kinds and groups the new-file dialog offers, and the
// template catalogues ("*.cfg" files) from which it offers example files and countries.
// Stateless functions over kinds; the open-documents manager calls the factory for every
// document it creates or opens.
//
// A kind names its logic class; the logic classes live in libraries above this one, so each
// registers its creator here at start (RegisterLogic). A kind whose logic class has not been
// registered gets no logic object, and the manager refuses to create or open it.
// GUI thread only.
//
// Lists handed to the dialogs hold one record per entry: column 1 the value (kind text, group
// id or file path), column 3 the text shown.
class GruppiApplicazioni
{
public:
    // Creates the logic object of a document; mode is the variant of the class a kind asks
    // for (the address book's label modes), 0 for every other kind.
    using LogicCreator = std::function<std::unique_ptr<KivAction>(
        KivCartella *document, const ParametriNuovoFile &params, int mode)>;

    // Names of the logic classes the kinds ask for.
    static const char *const ContDoppia;
    static const char *const ContCassa;
    static const char *const ContProsp1;
    static const char *const StoricoCambi;
    static const char *const KivRubrica;
    static const char *const AppSystem;

    // Installs the creator of a logic class, replacing any earlier one; an empty creator
    // removes it. Returns the creator installed before.
    static LogicCreator RegisterLogic(const QString &className, LogicCreator creator);
    [[nodiscard]] static bool IsLogicRegistered(const QString &className);

    // Texts in the given language module, or in the program language without one.
    [[nodiscard]] static QString NomeGruppo(int groupId, const LangModuleInfo *language = nullptr);
    [[nodiscard]] static QString DescrizioneApplicazione(const IdApplicazione &kind,
                                                         const LangModuleInfo *language = nullptr);

    // The logic object of the parameters' kind, or null for a kind without logic; the
    // document takes the kind of the parameters (a VAT report becomes a cash book with VAT
    // marked "DICHIVA" in its property 2000).
    [[nodiscard]] static std::unique_ptr<KivAction> CreaAction(KivCartella *document,
                                                               const ParametriNuovoFile &params);

    [[nodiscard]] static bool HasForeignCurrency(const IdApplicazione &kind);
    [[nodiscard]] static bool HasAddressColumnsOption(const IdApplicazione &kind);

    // Empties the list and fills it with the groups the new-file dialog offers.
    static void ListaGruppi(ListaContCampo &list);
    // Appends the kinds of the group, column 1 the kind text ("100.110.100").
    static void TipiDelGruppo(int groupId, ListaContCampo &list);
    // Appends the kinds a document of that kind can be converted into, as TipiDelGruppo does:
    // the described kinds with the same logic, its own included, in catalogue order. Nothing
    // for a kind without logic.
    static void AddTypeRow(ListaContCampo &list, const IdApplicazione &kind);

    // Appends the lines of every "*.cfg" file in the folder and its subfolders, in listing
    // order. Always true.
    static bool LeggiEsempi(ListaContCampo &list, const QString &directory);
    // Appends the lines of one template catalogue; false when the file cannot be read.
    static bool LeggiFileCfg(ListaContCampo &list, const QString &fileName);
    // Empties the list and fills it with the countries of the "COUNTRY" lines, by name.
    static void ListaNazioni(const ListaContCampo &lines, ListaContCampo &list);
    // Empties the list and fills it with the templates of the kind that fit one of the
    // ";"-separated country codes, then the entry for a blank file (column 1 empty). Group or
    // kind 0 leaves the list empty.
    static void ListaEsempi(int groupNumber, int kindNumber, const QString &countryCodes,
                            const ListaContCampo &lines, ListaContCampo &list);

    // The text translated under the catalogue's own context.
    [[nodiscard]] static QString tr(const char *text);
};
