/*
 * Holds a document's base settings, among them its password and three locales: current, creation
 * and desired. Passwords are upper-cased before hashing and before checking, so their case does
 * not matter. The language information follows the current locale alone, which is why changes to
 * that locale go through SetCurrentLocale. Language ids are not stored but converted from and to
 * the locales on demand.
 */
#include "datibasecartella.h"

#include "languagedll.h"
#include "parametrinuovofile.h"
#include "passwordhash.h"

#include <QDebug>

DatiBaseCartella::DatiBaseCartella(const ParametriNuovoFile &params)
    : decimaliImporto(params.decimaliImporti), arrotonda(params.arrotondamento),
      nazione(params.nazione), m_creationLocale(params.locale), m_desiredLocale(params.locale)
{
    // All three locales start out equal; this call repeats the assignment of none of the others
    // but is needed to load the language information.
    SetCurrentLocale(params.locale);
}

void DatiBaseCartella::SetPassword(const QString &clearText)
{
    // The upper-casing must stay the same as in MatchesPassword, or passwords already stored would
    // stop matching.
    m_password = kiv::HashPassword(clearText.toUpper());
}

bool DatiBaseCartella::MatchesPassword(const QString &given) const
{
    return kiv::VerifyPassword(given.toUpper(), m_password);
}

bool DatiBaseCartella::IsLegacyPassword() const
{
    // An empty field means no password at all, so it does not count as the old form.
    return !m_password.isEmpty() && !kiv::IsHashedPassword(m_password);
}

bool DatiBaseCartella::UpgradeLegacyPassword()
{
    // This guard keeps an already hashed password from being hashed a second time, after which the
    // user's text would no longer match, and makes repeated calls harmless.
    if (!IsLegacyPassword())
        return false;
    // The old form was compared against the upper-cased typed text as it stood, so it is
    // hashed unchanged: exactly the texts that opened the file before still open it.
    m_password = kiv::HashPassword(m_password);
    // True tells the caller that the stored form has changed.
    return true;
}

int DatiBaseCartella::GetCurrentLangId() const
{
    return LangIdFromQLocale(m_currentLocale);
}

int DatiBaseCartella::GetCreationLangId() const
{
    return LangIdFromQLocale(m_creationLocale);
}

int DatiBaseCartella::GetDesiredLangId() const
{
    return LangIdFromQLocale(m_desiredLocale);
}

void DatiBaseCartella::SetCurrentLocale(const QLocale &locale)
{
    m_currentLocale = locale;
    // Must follow the assignment, since the lookup reads m_currentLocale.
    RefreshLanguageInfo();
}

void DatiBaseCartella::SetCurrentLangId(int langId)
{
    SetCurrentLocale(QLocaleFromLangId(langId));
}

void DatiBaseCartella::SetCreationLangId(int langId)
{
    // No refresh here or in SetDesiredLangId, because the language information does not depend on
    // these locales.
    m_creationLocale = QLocaleFromLangId(langId);
}

void DatiBaseCartella::SetDesiredLangId(int langId)
{
    m_desiredLocale = QLocaleFromLangId(langId);
}

void DatiBaseCartella::RefreshLanguageInfo()
{
    m_languageInfo = LanguageDll::Instance()->GetModuleOrDefault(m_currentLocale);
}

bool DatiBaseCartella::operator==(const DatiBaseCartella &other) const
{
    // Passwords are compared in their stored form, so an old-form password and its upgraded hash
    // make two otherwise equal objects differ.
    return tipoFile.IsIdentical(other.tipoFile) && lastPage == other.lastPage &&
           numeroNuovoDocumento == other.numeroNuovoDocumento &&
           intestazione1 == other.intestazione1 && intestazione2 == other.intestazione2 &&
           stileDefault == other.stileDefault && decimaliImporto == other.decimaliImporto &&
           arrotonda == other.arrotonda && nazione == other.nazione &&
           hashMethod == other.hashMethod && varLibereChiave.IsEqual(other.varLibereChiave) &&
           varLibereValore.IsEqual(other.varLibereValore) &&
           prefVisualizza.IsEqual(other.prefVisualizza) && m_password == other.m_password &&
           m_currentLocale == other.m_currentLocale && m_creationLocale == other.m_creationLocale &&
           m_desiredLocale == other.m_desiredLocale && m_languageInfo == other.m_languageInfo;
}

QDebug operator<<(QDebug debug, const DatiBaseCartella &data)
{
    // Restores the caller's stream settings on return, undoing nospace. The output tells only
    // whether a password exists, so that neither its text nor its hash reaches a log.
    QDebugStateSaver saver(debug);
    debug.nospace() << "DatiBaseCartella(" << data.tipoFile.ToString() << ", \""
                    << data.intestazione1 << "\", \"" << data.intestazione2 << "\", decimals "
                    << data.decimaliImporto << ", rounding " << data.arrotonda << ", country "
                    << data.nazione << ", " << data.GetCurrentLocale().name() << '/'
                    << data.GetCreationLocale().name()
                    << (data.HasPassword() ? ", with password" : "") << ')';
    return debug;
}
