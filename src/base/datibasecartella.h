#pragma once

#include "contcampo.h"
#include "idapplicazione.h"

#include <QLocale>
#include <QString>

class LangModuleInfo;
class ParametriNuovoFile;
class QDebug;

// A document's base data: its kind, page headers, password, amount decimals and rounding,
// country, languages and free texts. The document keeps them in its system keys under
// section "CARTELLA", key "DATIBASECARTELLA" (see KivCartella::ScriviDatiBase).
//
// The password is a secret and is never held in clear: the object keeps only its stored form
// (kiv::HashPassword), or, for a file written by an older program version, the clear text
// read from it until UpgradeLegacyPassword replaces it. Passwords are compared upper-cased.
//
// Plain value type; the language record points to a module owned by LanguageDll.
class DatiBaseCartella
{
public:
    // Every number 0, every text empty, the C locales; no language record.
    DatiBaseCartella() = default;
    // Decimals, rounding, country and the three locales from the parameters.
    explicit DatiBaseCartella(const ParametriNuovoFile &params);

    IdApplicazione tipoFile;
    int lastPage = 0;
    // Running number given to an unnamed document.
    int numeroNuovoDocumento = 0;
    QString intestazione1;
    QString intestazione2;
    int stileDefault = 0;
    int decimaliImporto = 0;
    // A CArrotonda method number.
    int arrotonda = 0;
    int nazione = 0;
    int hashMethod = 0;
    ContCampo varLibereChiave;
    ContCampo varLibereValore;
    ContCampo prefVisualizza;

    // Password. SetPassword takes the clear text the user typed and keeps its salted hash of
    // the upper-cased text; an empty text removes the password.
    void SetPassword(const QString &clearText);
    [[nodiscard]] bool HasPassword() const { return !m_password.isEmpty(); }
    // Whether a typed text is the password (upper-cased before the comparison); the empty
    // text matches a document without password.
    [[nodiscard]] bool MatchesPassword(const QString &given) const;
    // The form written to and read from the system keys.
    [[nodiscard]] QString GetStoredPassword() const { return m_password; }
    void SetStoredPassword(const QString &stored) { m_password = stored; }
    // A clear text read from an older file.
    [[nodiscard]] bool IsLegacyPassword() const;
    // Replaces such a clear text by its hashed form; true when it did.
    bool UpgradeLegacyPassword();

    // Languages. Setting the current locale also looks up its language record.
    [[nodiscard]] QLocale GetCurrentLocale() const { return m_currentLocale; }
    [[nodiscard]] QLocale GetCreationLocale() const { return m_creationLocale; }
    [[nodiscard]] QLocale GetDesiredLocale() const { return m_desiredLocale; }
    // The Windows language identifiers, which the file stores.
    [[nodiscard]] int GetCurrentLangId() const;
    [[nodiscard]] int GetCreationLangId() const;
    [[nodiscard]] int GetDesiredLangId() const;
    void SetCurrentLocale(const QLocale &locale);
    void SetCreationLocale(const QLocale &locale) { m_creationLocale = locale; }
    void SetDesiredLocale(const QLocale &locale) { m_desiredLocale = locale; }
    void SetCurrentLangId(int langId);
    void SetCreationLangId(int langId);
    void SetDesiredLangId(int langId);
    // The translation module of the current locale (the built-in English one when no module
    // has that language); null only before a locale was set.
    [[nodiscard]] LangModuleInfo *GetLanguageInfo() const { return m_languageInfo; }
    // Looks up the record of the current locale again (after modules were loaded).
    void RefreshLanguageInfo();
    // A record put in place without a lookup.
    void SetLanguageInfo(LangModuleInfo *language) { m_languageInfo = language; }

    // Every member; the password by its stored form, the language record by identity.
    bool operator==(const DatiBaseCartella &other) const;
    bool operator!=(const DatiBaseCartella &other) const { return !(*this == other); }

private:
    QString m_password;
    QLocale m_currentLocale = QLocale::c();
    QLocale m_creationLocale = QLocale::c();
    QLocale m_desiredLocale = QLocale::c();
    LangModuleInfo *m_languageInfo = nullptr;
};

// Never prints the password, only whether there is one.
QDebug operator<<(QDebug debug, const DatiBaseCartella &data);
