/*
 * Finds a text in one of seven languages from a single number. Each language owns a block of ids
 * that starts at its Base, and the distance of an id from that base says which text is meant. The
 * texts lie in bar-separated runs, so LoadLanguageString picks the block, then the run, then the
 * position within it. Nothing is cached: each call splits the runs again until one holds the id.
 */
#include "resources/Resources.h"

#include "platform/system/Text.h"

namespace {

// Each text is a run of consecutive strings, separated by bars.
struct TLanguageBlock {
    // Added to a LanguageText offset, this gives the id of a text in this language.
    int Base;
    // Position is the only key inside a run: a text left out or a stray bar shifts the texts after
    // it to the wrong ids.
    const char *Months, *MonthAbbrevs, *Days, *DayAbbrevs, *Pictures, *DaySuffixes, *EntryTexts, *RangeTexts;
};

// Pairs the offset of each run's first text with the field that holds it, which lets one loop
// search every run. A new field needs a row here, or its texts are never found.
constexpr std::pair<int, const char * TLanguageBlock::*> Runs[] = {
    {LanguageText::January, &TLanguageBlock::Months},
    {LanguageText::JanuaryAbbrev, &TLanguageBlock::MonthAbbrevs},
    {LanguageText::Monday, &TLanguageBlock::Days},
    {LanguageText::MondayAbbrev, &TLanguageBlock::DayAbbrevs},
    {LanguageText::LongDate, &TLanguageBlock::Pictures},
    {LanguageText::FirstDaySuffix, &TLanguageBlock::DaySuffixes},
    {LanguageText::EntryTexts, &TLanguageBlock::EntryTexts},
    {LanguageText::RangeTitle, &TLanguageBlock::RangeTexts},
};

// Two blocks use this, so an edit here changes both. The order must match the other languages: ten
// texts, with the date range message third and the time range message ninth, each with two %s.
constexpr const char* FrenchEntryTexts =
    "Date|Vous devez taper une date !|Cette date doit se situer entre %s et %s !|Date incorrecte !|"
    "jour|mois|année|Heure|Cette heure doit se situer entre %s et %s !|Heure incorrecte !";

// Runs may differ in length between languages. French has the single day suffix "er", so index 0
// finds it and index 1 fails the size test for that run.
constexpr TLanguageBlock Blocks[] = {
    {
        LanguageBase::English,
        "January|February|March|April|May|June|July|August|September|October|November|December",
        "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec",
        "Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday",
        "Mon|Tue|Wed|Thu|Fri|Sat|Sun",
        "dddd, mmmm ds, YYYY|MM/DD/YY",
        "st|nd|rd|th|th|th|th|th|th|th|th|th|th|th|th|th|th|th|th|th|st|nd|rd|th|th|th|th|th|th|th|st",
        "Date|You must type a date!|This date must be between %s and %s!|Incorrect date!|"
        "day|month|year|Time|This time must be between %s and %s!|Incorrect time!",
        "Invalid range|Value must be between %s and %s",
    },
    {
        LanguageBase::Dutch,
        "januari|februari|maart|april|mei|juni|juli|augustus|september|oktober|november|december",
        "jan|feb|maa|apr|mei|jun|jul|aug|sep|okt|nov|dec",
        "maandag|dinsdag|woensdag|donderdag|vrijdag|zaterdag|zondag",
        "maa|din|woe|don|vri|zat|zon",
        "dddd, d mmmm YYYY|DD/MM/YY",
        "",
        "Datum|U moet een datum invoeren!|Deze datum moet tussen %s en %s liggen!|Onjuiste datum!|"
        "dag|maand|jaar|Tijd|Deze tijd moet tussen %s en %s liggen!|Onjuiste tijd!",
        "Incorrect nummer|Dit nummer moet tussen %s and %s zijn!",
    },
    {
        LanguageBase::French,
        "janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre",
        "jan|fév|mar|avr|mai|jun|jul|aoû|sep|oct|nov|déc",
        "lundi|mardi|mercredi|jeudi|vendredi|samedi|dimanche",
        "lun|mar|mer|jeu|ven|sam|dim",
        "dddd ds mmmm YYYY|DD/MM/YY",
        "er",
        FrenchEntryTexts,
        "Nombre hors limites|Cette valeur doit se situer entre %s et %s",
    },
    {
        LanguageBase::German,
        "Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember",
        "Jan|Feb|Mär|Apr|Mai|Jun|Jul|Aug|Sep|Okt|Nov|Dez",
        "Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag|Sonntag",
        "Mon|Die|Mit|Don|Fre|Sam|Son",
        "dddd, 'den' ds Mmmm YYYY|DD.MM.YY",
        ".|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.",
        "Datum|Bitte ein Datum eingeben!|Das Datum muß zwischen %s und %s liegen!|Ungültiges Datum!|"
        "Tag|Monat|Jahr|Uhrzeit|Die Uhrzeit muß zwischen %s und %s liegen!|Ungültige Uhrzeit!",
        "Unzulässige Nummer|Nummer muß zwischen %s und %s liegen!",
    },
    {
        LanguageBase::Italian,
        "gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|agosto|settembre|ottobre|novembre|dicembre",
        "gen|feb|mar|apr|mag|giu|lug|ago|set|ott|nov|dic",
        "lunedì|martedì|mercoledì|giovedì|venerdì|sabato|domenica",
        "lun|mar|mer|gio|ven|sab|dom",
        "dddd, ds mmmm YYYY|DD-MM-YY",
        "º",
        "Data|Inserire una data!|La data deve essere tra %s e %s!|Data errata!|"
        "giorno|mese|anno|Ora|L'ora deve essere tra %s e %s!|Ora errata!",
        "Numero sbagliato!|Il numero è compreso trà %s e %s!",
    },
    {
        LanguageBase::Portuguese,
        "Janeiro|Fevereiro|Março|Abril|Maio|Junho|Julho|Agôsto|Setembro|Outubro|Novembro|Dezembro",
        "Jan|Fev|Mar|Abr|Mai|Jun|Jul|Agô|Set|Out|Nov|Dez",
        "segunda-feira|terça-feira|quarta-feira|quinta-feira|sexta-feira|sabado|domingo",
        "seg|ter|qua|qui|sex|sab|dom",
        "dddd, ds 'de' Mmmm YYYY|DD-MM-YY",
        "º",
        FrenchEntryTexts,
        "Nombre incorrect|La valeur doit être entre %s et %s !",
    },
    {
        LanguageBase::Spanish,
        "Enero|Febrero|Marzo|Abril|Mayo|Junio|Julio|Agosto|Septiembre|Octubre|Noviembre|Diciembre",
        "Ene|Feb|Mar|Abr|May|Jun|Jul|Ago|Sep|Oct|Nov|Dic",
        "lunes|martes|miércoles|jueves|viernes|sábado|domingo",
        "lun|mar|mié|jue|vie|sáb|dom",
        "dddd, el ds 'de' Mmmm YYYY|DD-MM-YY",
        "º",
        "Fecha|¡Debe escribir una fecha!|¡La fecha debe estar entre %s y %s!|¡Fecha incorrecta!|"
        "día|mes|año|Hora|¡La hora debe estar entre %s y %s!|¡Hora incorrecta!",
        "¡ Número incorrecto !|¡ El numero debe estar entre %s y %s!",
    },
};

} // namespace

std::string LoadLanguageString(int id) {
    for (const TLanguageBlock& block : Blocks) {
        // Both ends count: the base itself and the base plus RangeMessage still belong to this
        // block. For any other id the block is passed over without splitting its texts.
        if (id < block.Base || id > block.Base + LanguageText::RangeMessage)
            continue;
        for (const auto& [offset, run] : Runs) {
            const auto texts = Split(block.*run, '|');
            // For the English base plus January + 2, the first row gives index 2, which is
            // "March". A negative index means the id lies before this run, and one past the end
            // means it lies beyond it.
            if (const int index = id - block.Base - offset; index >= 0 && index < std::ssize(texts))
                return std::string(texts[index]);
        }
    }
    // No run holds the id, so the caller gets an empty string and not an error.
    return {};
}
