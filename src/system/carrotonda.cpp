/*
 * Turns rounding method numbers into their current equivalents, translated names and debug text;
 * no amount is rounded here. The name table is read by method number, so its order must follow the
 * enum's values 0 to 3.
 */
#include "carrotonda.h"

#include "langmoduleinfo.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Indexed by method number; the texts are the catalogue's source texts.
const char *const kMethodNames[] = {
    QT_TRANSLATE_NOOP("CArrotonda", "Banking (compatible Version 4)"),
    QT_TRANSLATE_NOOP("CArrotonda", "Commercial/Arithmetic (compatible Version 4)"),
    QT_TRANSLATE_NOOP("CArrotonda", "Banking (Half at even)"),
    QT_TRANSLATE_NOOP("CArrotonda", "Commercial/Arithmetic (Half up)"),
};

} // namespace

// 0 becomes 2 and 1 becomes 3; 2, 3 and unknown numbers come back unchanged.
int CArrotonda::ConvertMethodV4(int method)
{
    switch (method) {
    case ARROT_HALF_EVEN_COMPATIBILITYV4:
        return ARROT_HALF_EVEN;
    case ARROT_HALF_UP_COMPATIBILITYV4:
        return ARROT_HALF_UP;
    default:
        return method;
    }
}

QString CArrotonda::GetMethodName(int method, LangModuleInfo *module)
{
    if (method < 0 || method >= int(sizeof(kMethodNames) / sizeof(kMethodNames[0])))
        return QString();
    const char *source = kMethodNames[method];
    if (module)
        return module->Translate("CArrotonda", source);
    return QCoreApplication::translate("CArrotonda", source);
}

QDebug operator<<(QDebug debug, const CArrotonda &rule)
{
    // Restores the caller's stream settings on return, since nospace() below changes them.
    QDebugStateSaver saver(debug);
    debug.nospace() << "CArrotonda(" << rule.decimals << ", " << rule.method << ')';
    return debug;
}
