/*
 * Holds the app's labels as one constant table and hands it out whole through a single read-only
 * view. A row starts with the key that names the label, followed by the English, Italian, Croatian
 * and Bosnian texts in that order. Many keys are the Croatian text itself, so such rows end after
 * the Italian one, and the members left out become null. Nothing here searches the table or picks
 * a language; that is up to whoever reads the view.
 */
#include "core/Translations.h"

namespace {

// Two things that the screens rely on: a text that is joined to the baby's name carries the blank of the
// join, and a prompt shorter than five characters limits its box to that many digits.
constexpr Translation kTranslations[] = {
    // Terms screen
    {"UVJETI KORIŠTENJA header", "TERMS AND CONDITIONS", "CONDIZIONI D'USO", "UVJETI KORIŠTENJA"},
    {"I ACCEPT BTN", "I ACCEPT", "ACCETTO", "PRIHVAĆAM"},

    // Setup wizard and profile settings
    {"INFORMACIJE O BEBI", "BABY INFO", "DATI DEL BEBÈ"},
    {"ROĐENDAN:", "BIRTHDAY:", "NASCITA:"},
    {"DD", "DD", "GG"},
    {"MM", "MM", "MM"},
    {"GGGG", "YYYY", "AAAA"},
    {"IME:", "NAME:", "NOME:"},
    {"BEBINO IME", "BABY'S NAME", "NOME DEL BEBÈ"},
    {"OVDJE UPIŠITE IME", "ENTER NAME HERE", "SCRIVI QUI IL NOME"},
    {"SPOL:", "GENDER:", "SESSO:"},
    {"MJERNE JEDINICE", "MEASUREMENT UNITS", "UNITÀ DI MISURA"},

    // Main menu and footer
    {"NAMIRNICE", "FOODS", "ALIMENTI"},
    {"RECEPTI", "RECIPES", "RICETTE"},
    {"KALENDAR", "ORVENA", "CALENDARIO"},
    {"NOVOSTI", "NEWS AND ADVICE", "NOVITÀ E CONSIGLI", "NOVOSTI I SAVJETI"},
    {"MJERE", "BABY SIZE", "BABY SIZE"},
    {"O APLIKACIJI", "ABOUT THE APP", "INFO SULL'APP"},
    {"POSTAVKE", "SETTINGS", "IMPOSTAZIONI"},

    // Food and recipe lists
    {"Odaberite filter", "Choose a filter", "Scegli un filtro"},
    {"Sve namirnice", "All foods", "Tutti gli alimenti"},
    {"Svi recepti", "All recipes", "Tutte le ricette"},
    {"Pretraga po ključnoj riječi", "Search by keyword", "Cerca per parola chiave"},
    {"Sigurno za moju bebu", "Safe for my baby", "Sicuro per il mio bebè"},
    {"Moji favoriti", "My favorites", "I miei preferiti"},
    {"5 mjeseci", "5 months", "5 mesi"},
    {"6 mjeseci", "6 months", "6 mesi"},
    {"7 mjeseci", "7 months", "7 mesi"},
    {"8 mjeseci", "8 months", "8 mesi"},
    {"9 mjeseci", "9 months", "9 mesi"},
    {"10 mjeseci", "10 months", "10 mesi"},
    {"11 mjeseci", "11 months", "11 mesi"},
    {"12 mjeseci", "12 months", "12 mesi"},
    {"15+ mjeseci", "15+ months", "15+ mesi"},
    {"PRETRAŽI", "SEARCH", "CERCA"},
    {"ODUSTANI", "CANCEL", "ANNULLA"},

    // Food details
    {"wait_boy", "COULD WAIT A LITTLE LONGER FOR THIS FOOD", "POTREBBE ASPETTARE UN PO' PER QUESTO CIBO",
     "BI MOGAO JOŠ MALO PRIČEKATI NA OVU NAMIRNICU"},
    {"wait_girl", "COULD WAIT A LITTLE LONGER FOR THIS FOOD", "POTREBBE ASPETTARE UN PO' PER QUESTO CIBO",
     "BI MOGLA JOŠ MALO PRIČEKATI NA OVU NAMIRNICU"},
    {"NUTRITIVNE VRIJEDNOSTI", "NUTRITIONAL VALUE", "VALORI NUTRIZIONALI"},
    {"100g SADRŽI", "100g CONTAINS", "100g CONTENGONO"},
    {"US 100g SADRŽI", "3.5 OUNCES (100 grams) CONTAINS", "3.5 ONCE (100 grammi) CONTENGONO",
     "3.5 unci (100g) SADRŽI", "3.5 UNCI (100g) SADRŽI"},
    {"Energija", "Energy", "Energia"},
    {"Ugljikohidrati", "Carbohydrates", "Carboidrati"},
    {"Bjelančevine", "Proteins", "Proteine"},
    {"Masti", "Fat", "Grassi"},
    {"Vlakna", "Fiber", "Fibre"},
    {"Voda", "Water", "Acqua"},
    {"U SEZONI:", "IN SEASON:", "STAGIONE:"},
    {"U SEZONI: CIJELU GODINU", "IN SEASON: ALL YEAR", "STAGIONE: TUTTO L'ANNO"},
    {"SLIČNE NAMIRNICE", "SIMILAR FOODS", "ALIMENTI SIMILI"},
    {"VEZANI RECEPTI", "RECIPES", "RICETTE", "RECEPTI"},

    // Recipe details
    {"wait_boy_RECIPE", "COULD WAIT A LITTLE LONGER FOR THIS RECIPE",
     "POTREBBE ASPETTARE UN PO' PER QUESTA RICETTA", "BI MOGAO JOŠ MALO PRIČEKATI NA OVO JELO"},
    {"wait_girl_RECIPE", "COULD WAIT A LITTLE LONGER FOR THIS RECIPE",
     "POTREBBE ASPETTARE UN PO' PER QUESTA RICETTA", "BI MOGLA JOŠ MALO PRIČEKATI NA OVO JELO"},
    {"OPIS", "DESCRIPTION", "DESCRIZIONE"},
    {"SASTOJCI", "INGREDIENTS", "INGREDIENTI"},
    {"UPUTE", "INSTRUCTIONS", "PREPARAZIONE"},
    {"SLIČNI RECEPTI", "SIMILAR RECIPES", "RICETTE SIMILI"},

    // Review popup
    {" je ovo probao i rekao:", " tried this and said:", " ha provato e ha detto:"},
    {" je ovo probala i rekla:", " tried this and said:", " ha provato e ha detto:"},
    {"MLJAC!", "YUM!", "GNAM!"},
    {"HMM...", "MEH...", "MAH..."},
    {"BLJAK!", "YUCK!", "BLEAH!"},
    {"Datum prve probe:", "Date when first tried:", "Data del primo assaggio:"},
    {"Kako je m", "How did ", "Come ha ", "Kako je "},
    {" reagirao?", " react?", " reagito?", nullptr, " reagovao?"},
    {"Kako je f", "How did ", "Come ha ", "Kako je "},
    {" reagirala?", " react?", " reagito?", nullptr, " reagovala?"},
    {"DOBRO", "GOOD", "BENE"},
    {"NIJE DOBRO", "NOT GOOD", "NON BENE"},
    {"ZAPAMTI", "SAVE", "SALVA"},
    {"NIJE SPREMLJENO NA OVOM UREĐAJU.", "NOT SAVED ON THIS DEVICE.", "NON SALVATO SU QUESTO DISPOSITIVO.",
     nullptr, "NIJE SAČUVANO NA OVOM UREĐAJU."},

    // Calendar
    {"KALENDAR header title", "ORVENA", "ORVENA", "ORVENA"},
    {"5+ mjeseci", "5+ months", "5+ mesi"},
    {"6+ mjeseci", "6+ months", "6+ mesi"},
    {"7+ mjeseci", "7+ months", "7+ mesi"},
    {"8+ mjeseci", "8+ months", "8+ mesi"},
    {"9+ mjeseci", "9+ months", "9+ mesi"},
    {"10+ mjeseci", "10+ months", "10+ mesi"},
    {"11+ mjeseci", "11+ months", "11+ mesi"},
    {"12+ mjeseci", "12+ months", "12+ mesi"},

    // Measurements
    {"upute za mjerenje",
     "Once a month, measure the weight and height of your child to follow their progress and compare them "
     "with the universal average.",
     "Una volta al mese misura il peso e l'altezza del tuo bebè per seguirne la crescita e confrontarla con "
     "i valori di riferimento.",
     "Jednom mjesečno, izmjerite težinu i visinu vašeg djeteta i jednostavno pratite napredak te usporedite "
     "mjere s univerzalnim prosjekom."},
    {"TEŽINA BTN", "WEIGHT", "PESO", "TEŽINA"},
    {"VISINA BTN", "HEIGHT", "ALTEZZA", "VISINA"},
    {"NOVA TEŽINA BTN", "ADD NEW WEIGHT", "AGGIUNGI PESO", "DODAJ NOVU TEŽINU"},
    {"NOVA VISINA BTN", "ADD NEW HEIGHT", "AGGIUNGI ALTEZZA", "DODAJ NOVU VISINU"},
    {"PRETHODNA MJERENJA", "PREVIOUS MEASUREMENTS", "MISURAZIONI PRECEDENTI"},
    {"TEŽINA", "WEIGHT", "PESO"},
    {"VISINA", "HEIGHT", "ALTEZZA"},
    {"DATUM MJERENJA", "DATE OF MEASUREMENT", "DATA MISURAZIONE"},

    // News
    {"UČITAVAM ONLINE SADRŽAJ...", "LOADING ONLINE CONTENT...", "CARICO I CONTENUTI ONLINE..."},
    {"UČITAVAM ONLINE ČLANAK...", "LOADING ONLINE ARTICLE...", "CARICO L'ARTICOLO ONLINE..."},
    {"ONLINE SADRŽAJ NIJE DOSTUPAN.", "ONLINE ARTICLE NOT AVAILABLE.", "ARTICOLO ONLINE NON DISPONIBILE."},
    {"ONLINE ČLANAK", "ONLINE ARTICLE", "ARTICOLO ONLINE"},

    // Settings, instructions, about
    {"UPUTE BTN", "INSTRUCTIONS", "ISTRUZIONI", "UPUTE ZA KORIŠTENJE"},
    {"UVJETI BTN", "TERMS AND CONDITIONS", "CONDIZIONI D'USO", "UVJETI KORIŠTENJA"},
    {"UPUTE ZA KORIŠTENJE", "INSTRUCTIONS", "ISTRUZIONI"},
    {"OK BTN", "OK", "SÌ", "OK"},
    {"LEGENDA", "LEGEND", "LEGENDA"},
    {"AUTORI", "AUTHORS", "AUTORI"},

    // Rating dialog
    {"Ocijeni Orvena", "Do you like Orvena?", "Ti piace Orvena?", "Ocijeni Orvenu"},
    {"Ako vam se sviđa ova aplikacija",
     "If you like this app, please give us a rating. In case you think we should improve something, please "
     "let us know!",
     "Se ti piace questa app, per favore dacci un voto. Se pensi che dovremmo migliorare qualcosa, "
     "faccelo sapere!",
     "Ako vam se sviđa ova aplikacija, molimo vas da je ocijenite. Ukoliko mislite da nešto trebamo "
     "poboljšati, recite nam!"},
    {"Ocijeni aplikaciju!", "Rate this app!", "Valuta l'app!"},
    {"Ne, hvala.", "No, thanks.", "No, grazie."},
    {"Možda kasnije.", "Maybe later.", "Forse più tardi."},

    // E-mail box
    {"KONTAKT:", "CONTACT:", "CONTATTO:"},
    {"kontakt opis",
     "(OPTIONAL)\nIf you wish to receive news, updates and advice via e-mail, please enter your e-mail "
     "address here:",
     "(FACOLTATIVO)\nSe volete ricevere notizie, consigli e aggiornamenti dell'applicazione via e-mail, vi "
     "preghiamo di scrivere il vostro indirizzo e-mail qui:",
     "Želite li povremeno primati novosti i ponude našeg partnera (Palunet),\nupišite svoju e-mail adresu:"},
    {"e-mail adresa", "e-mail address", "indirizzo e-mail"},
    {"ime.prezime@domena.com", "name.surname@domain.com", "nome.cognome@dominio.com"},

    // Spare
    {"15 mjeseci", "15 months", "15 mesi"},
};

} // namespace

// Rows are filled by position, so a text can be skipped only at the end or with an explicit
// `nullptr`. "IME:" stops after "NOME:" and leaves both last members null, while " reagirao?"
// writes `nullptr` for Croatian in order to reach its own Bosnian " reagovao?". Where Croatian is
// left out the key doubles as the label, so rewording that key changes both the name to look up
// and the text to show. Keys such as "TEŽINA BTN" beside "TEŽINA" keep two uses of one word apart,
// so each can be worded on its own.
std::span<const Translation> translations()
{
    // The view points straight at the table, which lives as long as the program, so it may be kept
    // and costs no copy. Its length comes from the array, so a new row needs no count to be
    // changed. The blanks at the ends of texts are part of them: "How did ", a name and " react?"
    // join to "How did Ana react?", and trimming either text would run the words together. Prompt
    // lengths matter likewise: "YYYY" has four characters and so allows four digits, "DD" two.
    return kTranslations;
}
