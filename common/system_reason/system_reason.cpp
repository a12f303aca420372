#include "system_reason.h"

#include <cerrno>

std::string CzechSystemReason(int errnoValue) {
    switch (errnoValue) {
        case ENOSPC:
            return "na disku není volné místo";
        case EDQUOT:
            return "byla překročena vaše disková kvóta";
        case EROFS:
            return "disk je připojen jen pro čtení";
        case EACCES:
        case EPERM:
            return "k tomu nemáte oprávnění";
        case ENOENT:
            return "složka nebo soubor neexistuje";
        case ENAMETOOLONG:
            return "název je příliš dlouhý";
        case ENOTDIR:
            return "část cesty není složka";
        case EISDIR:
            return "na tom místě je složka";
        case EIO:
            return "chyba čtení nebo zápisu na disku";
        case EFBIG:
            return "soubor je příliš velký";
        case ELOOP:
            return "cesta vede přes příliš mnoho odkazů";
        case EEXIST:
            return "soubor nebo složka toho jména už existuje";
        case EBUSY:
        case ETXTBSY:
            return "soubor je právě používán";
        case EMFILE:
        case ENFILE:
            return "je otevřeno příliš mnoho souborů";
        case ENOMEM:
            return "nedostatek paměti";
        case EXDEV:
            return "soubor nelze přesunout na jiný disk";
        case EINVAL:
            return "operaci nelze s tímto souborem provést";
        case 0:
            return "neznámá chyba";
        default:
            return "systémová chyba č. " + std::to_string(errnoValue);
    }
}

std::string CzechSystemReason(const std::error_code& code) {
    if (code.category() == std::generic_category() || code.category() == std::system_category())
        return CzechSystemReason(code.value());
    return code.message();
}
