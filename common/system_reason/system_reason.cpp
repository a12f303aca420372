/*
 * Turns error numbers into Czech sentences for the user. The overload for std::error_code passes
 * the value on to the errno switch when its category allows it, so both kinds of caller read the
 * same words. Each text goes through UiTr under one shared context, and a number without a case of
 * its own still yields a text that carries it.
 */
#include "system_reason.h"

#include <cerrno>

#include "ui_text.h"

std::string CzechSystemReason(int errnoValue) {
    switch (errnoValue) {
        case ENOSPC:
            return UiTr("SystemReason", "na disku není volné místo");
        case EDQUOT:
            return UiTr("SystemReason", "byla překročena vaše disková kvóta");
        case EROFS:
            return UiTr("SystemReason", "disk je připojen jen pro čtení");
        // Two numbers share one text where the difference would not help the user; the pairs below
        // do the same.
        case EACCES:
        case EPERM:
            return UiTr("SystemReason", "k tomu nemáte oprávnění");
        case ENOENT:
            return UiTr("SystemReason", "složka nebo soubor neexistuje");
        case ENAMETOOLONG:
            return UiTr("SystemReason", "název je příliš dlouhý");
        case ENOTDIR:
            return UiTr("SystemReason", "část cesty není složka");
        case EISDIR:
            return UiTr("SystemReason", "na tom místě je složka");
        case EIO:
            return UiTr("SystemReason", "chyba čtení nebo zápisu na disku");
        case EFBIG:
            return UiTr("SystemReason", "soubor je příliš velký");
        case ELOOP:
            return UiTr("SystemReason", "cesta vede přes příliš mnoho odkazů");
        case EEXIST:
            return UiTr("SystemReason", "soubor nebo složka toho jména už existuje");
        case EBUSY:
        case ETXTBSY:
            return UiTr("SystemReason", "soubor je právě používán");
        case EMFILE:
        case ENFILE:
            return UiTr("SystemReason", "je otevřeno příliš mnoho souborů");
        case ENOMEM:
            return UiTr("SystemReason", "nedostatek paměti");
        case EXDEV:
            return UiTr("SystemReason", "soubor nelze přesunout na jiný disk");
        case EINVAL:
            return UiTr("SystemReason", "operaci nelze s tímto souborem provést");
        // Zero means that no error was recorded, so it gets a text of its own rather than a system
        // error number 0.
        case 0:
            return UiTr("SystemReason", "neznámá chyba");
        default:
            // The number takes the place of %1, so 12345 reads "systémová chyba č. 12345".
            return UiFormat(UiTr("SystemReason", "systémová chyba č. %1"),
                            {std::to_string(errnoValue)});
    }
}

std::string CzechSystemReason(const std::error_code& code) {
    // On Linux both categories carry errno values. Another category numbers its errors in its own
    // way, so the switch would give the wrong reason for them.
    if (code.category() == std::generic_category() || code.category() == std::system_category())
        return CzechSystemReason(code.value());
    return code.message();
}
