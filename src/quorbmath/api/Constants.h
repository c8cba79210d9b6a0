#pragma once

#include "quorbmath/helpers/DumbDate.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// Every statutory and company value the pension library computes with: rates,
// contribution ceilings, lump sums, the limits of the conversion slider, two
// reference dates, the keyed tables, the expense prices and the yearly price
// increases. Class-level state, filled once per process from four built-in JSON
// texts (loadDefaults) and validated while it is read; the fields are
// meaningful once `initialized` is true. Units: percent where the key says
// SATZ, fractions for church tax, solidarity, interest and allowance shares,
// euro a month for ceilings, euro a year for lump sums and caps.
class Constants
{
public:
    using NumberTable = std::map<int, double>;
    // One entry of a record table: its labels and their numbers.
    using Record = std::map<QString, double>;
    using RecordTable = std::map<int, Record>;

    // One zone of the income-tax tariff.
    struct SteuerpolynomEntry
    {
        double grenzwert = 0;
        double z1 = 0;
        double z2 = 0;
        double z3 = 0;
    };

    // Section keys of the configuration object, in load order.
    static inline const QString KEY_CONSTANTS_GLOBAL = QStringLiteral("constants_global");
    static inline const QString KEY_CONSTANTS_COMPANY = QStringLiteral("constants_company");
    static inline const QString KEY_EXPENSES = QStringLiteral("expenses");
    static inline const QString KEY_STATISTICS = QStringLiteral("statistics");
    static const QStringList SECTIONS;

    // The four built-in JSON texts, embedded by the build from the rule files
    // in quorbmath/rules (each entry there with the year it holds for and its
    // source); no other configuration is ever loaded.
    static const QString DEFAULT_GLOBAL;
    static const QString DEFAULT_COMPANY;
    static const QString DEFAULT_EXPENSES;
    static const QString DEFAULT_STATISTICS;

    // Labels of the record tables and of the tax zones.
    static inline const QString KEY_GRENZWERT = QStringLiteral("GRENZWERT");
    static inline const QString KEY_Z1 = QStringLiteral("Z1");
    static inline const QString KEY_Z2 = QStringLiteral("Z2");
    static inline const QString KEY_Z3 = QStringLiteral("Z3");
    static inline const QString KEY_GRENZE_JAHRE = QStringLiteral("GRENZE_JAHRE");
    static inline const QString KEY_GRENZE_MONATE = QStringLiteral("GRENZE_MONATE");
    static inline const QString KEY_GRENZE_FRUEH_JAHR = QStringLiteral("GRENZE_FRUEH_JAHR");
    static inline const QString KEY_GRENZE_FRUEH_MONAT = QStringLiteral("GRENZE_FRUEH_MONAT");
    static inline const QString KEY_GRENZE_ABSCHLAG_PROZ = QStringLiteral("ABSCHLAG_PROZ");
    static inline const QString KEY_ALTER = QStringLiteral("ALTER");
    static inline const QString KEY_MONAT = QStringLiteral("MONAT");
    static inline const QString KEY_HOECHSTBETRAG = QStringLiteral("HOECHSTBETRAG");
    static inline const QString KEY_ZUSCHLAG = QStringLiteral("ZUSCHLAG");
    static inline const QString KEY_ALTERSENTLASTUNGSBETRAG = QStringLiteral("ALTERSENTLASTUNGSBETRAG");
    static inline const QString KEY_VERSORGUNGSFREIBETRAG = QStringLiteral("VERSORGUNGSFREIBETRAG");
    static constexpr int STRPLYNM_LENGTH = 5;

    // Key ranges the loader insists on.
    static constexpr int VO2004_VERRENTUNGSFAKTOR_XMIN = 20;
    static constexpr int VO2004_VERRENTUNGSFAKTOR_XMAX = 67;
    static constexpr int VO2002_VERRENTUNGSFAKTOR_XMIN = 20;
    static constexpr int VO2002_VERRENTUNGSFAKTOR_XMAX = 65;
    static constexpr int NACHVERZINSUNGSFAKTOR_XMIN = 1946;
    static constexpr int NACHVERZINSUNGSFAKTOR_XMAX = 1964;
    static constexpr int HOECHSTGRENZEN_DIENSTJAHRE_XMIN = 10;
    static constexpr int HOECHSTGRENZEN_DIENSTJAHRE_XMAX = 35;
    static constexpr int BEGRENZUNGS_EINKOMMEN_XMIN = 1970;
    static constexpr int BEGRENZUNGS_EINKOMMEN_XMAX = 1979;
    static constexpr int UMWERTUNGSFAKTOR_XMIN = 30;
    static constexpr int UMWERTUNGSFAKTOR_XMAX = 265;
    static constexpr int ALTERSGRENZEN_XMIN = 1953;
    static constexpr int ALTERSGRENZEN_XMAX = 1964;
    static constexpr int BESOND_LANG_VERSICHERT_XMIN = 1953;
    static constexpr int BESOND_LANG_VERSICHERT_XMAX = 1963;
    static constexpr int ALTERSENTLASTUNGSBETRAG_XMIN = 2007;
    static constexpr int ALTERSENTLASTUNGSBETRAG_XMAX = 2039;
    static constexpr int VERSORGUNGSFREIBETRAG_XMIN = 2007;
    static constexpr int VERSORGUNGSFREIBETRAG_XMAX = 2039;
    static constexpr int STATISTICS_MIN_YEAR = 2023;
    static constexpr int STATISTICS_MAX_YEAR = 2080;

    // Expense categories and their option keys.
    static inline const QString KEY_TRANSPORT = QStringLiteral("Transport");
    static inline const QString KEY_FAMILY = QStringLiteral("Family");
    static inline const QString KEY_PET = QStringLiteral("Pet");
    static inline const QString KEY_HOUSING = QStringLiteral("Housing");
    static inline const QString KEY_VACATION = QStringLiteral("Vacation");
    static inline const QString KEY_ADDITIONAL = QStringLiteral("Additional");
    static inline const QString KEY_WALKING = QStringLiteral("walking");
    static inline const QString KEY_BICYCLE = QStringLiteral("bicycle");
    static inline const QString KEY_BUS = QStringLiteral("bus");
    static inline const QString KEY_MOTORCYCLE = QStringLiteral("motorcycle");
    static inline const QString KEY_SMALL_CAR = QStringLiteral("smallCar");
    static inline const QString KEY_MEDIUM_CAR = QStringLiteral("mediumCar");
    static inline const QString KEY_LUXURY_CAR = QStringLiteral("luxuryCar");
    static inline const QString KEY_ONE_ADULT_NO_CHILDREN = QStringLiteral("oneAdultNoChildren");
    static inline const QString KEY_ONE_ADULT_ONE_CHILD = QStringLiteral("oneAdultOneChild");
    static inline const QString KEY_ONE_ADULT_TWO_CHILDREN = QStringLiteral("oneAdultTwoChildren");
    static inline const QString KEY_ONE_ADULT_THREE_CHILDREN = QStringLiteral("oneAdultThreeChildren");
    static inline const QString KEY_ONE_ADULT_FOUR_CHILDREN = QStringLiteral("oneAdultFourChildren");
    static inline const QString KEY_ONE_ADULT_FIVE_CHILDREN = QStringLiteral("oneAdultFiveChildren");
    static inline const QString KEY_TWO_ADULTS_NO_CHILDREN = QStringLiteral("twoAdultsNoChildren");
    static inline const QString KEY_TWO_ADULTS_ONE_CHILD = QStringLiteral("twoAdultsOneChild");
    static inline const QString KEY_TWO_ADULTS_TWO_CHILDREN = QStringLiteral("twoAdultsTwoChildren");
    static inline const QString KEY_TWO_ADULTS_THREE_CHILDREN = QStringLiteral("twoAdultsThreeChildren");
    static inline const QString KEY_TWO_ADULTS_FOUR_CHILDREN = QStringLiteral("twoAdultsFourChildren");
    static inline const QString KEY_TWO_ADULTS_FIVE_CHILDREN = QStringLiteral("twoAdultsFiveChildren");
    static inline const QString KEY_NONE = QStringLiteral("none");
    static inline const QString KEY_HAMSTER = QStringLiteral("hamster");
    static inline const QString KEY_CAT = QStringLiteral("cat");
    static inline const QString KEY_DOG = QStringLiteral("dog");
    static inline const QString KEY_RENTAL_FLAT = QStringLiteral("rentalFlat");
    static inline const QString KEY_OWN_FLAT = QStringLiteral("ownFlat");
    static inline const QString KEY_RENTAL_TOWNHOUSE = QStringLiteral("rentalTownhouse");
    static inline const QString KEY_OWN_TOWNHOUSE = QStringLiteral("ownTownhouse");
    static inline const QString KEY_RENTAL_HOUSE = QStringLiteral("rentalHouse");
    static inline const QString KEY_OWN_HOUSE = QStringLiteral("ownHouse");
    static inline const QString KEY_CAMPING = QStringLiteral("camping");
    static inline const QString KEY_HOTEL = QStringLiteral("hotel");
    static inline const QString KEY_CRUISE = QStringLiteral("cruise");

    // Kinds of health-insurance rate for getKvSatz.
    static constexpr int KV_SATZ_AKTIV = 0;
    static constexpr int KV_SATZ_AKTIV_VP = 1;
    static constexpr int KV_SATZ_RENTE = 2;
    static constexpr int KV_SATZ_RENTE_VP = 3;

    static inline bool initialized = false;

    // Scalars, in load order.
    static inline double einkommenstrend = 0;
    static inline double pv_satz = 0;
    static inline double arbeitnehmen_pauschbetrag = 0;
    static inline double arbeitnehmen_pauschbetrag_rentner = 0;
    static inline double rv_bbg = 0;
    static inline double rv_bbg_lastyear = 0;
    static inline double knappschaft_bbg = 0;
    static inline double aktueller_rentenwert = 0;
    static inline double rv_satz = 0;
    static inline double av_satz = 0;
    static inline double kv_bbg = 0;
    static inline double av_bbg = 0;
    static inline double hoechstbetrag_kv_pv_vp_klasse3 = 0;
    static inline double hoechstbetrag_kv_pv_vp_allgemein = 0;
    static inline double sap_pauschbetrag = 0;
    static inline double kinderloszuschlag_pv = 0;
    static inline double kv_zusatz_durchschnitt = 0;
    static inline double kv_satz_durchschnitt = 0;
    static inline double kv_satz_ermaessigt = 0;
    static inline double soli_untergrenze = 0;
    static inline double soli_satz = 0;
    static inline double soli_gesetz_zuschlagssatz = 0;
    static inline double kirche_bayers_bw = 0;
    static inline double kirche_sonstige_bl = 0;
    static inline double werbekostenpauschale = 0;
    static inline double zinssatz_umrechnung_kap_in_rente = 0;
    static inline double max_vfb_year = 0;
    static inline double zinsfaktor_kapitalwandlung = 0;
    static inline double minimal_dc_normal = 0;
    static inline double maximal_dc_normal = 0;
    static inline double stepsize_dc_normal = 0;
    static inline double minimal_dc_kapitalwandlung = 0;
    static inline double maximal_dc_kapitalwandlung = 0;
    static inline double stepsize_dc_kapitalwandlung = 0;
    static inline double unter_bbg_faktor_vl_12_1989 = 0;
    static inline double ueber_bbg_faktor_vl_12_1989 = 0;
    static inline double max_child_age = 0;
    static inline double bezugsgroesse = 0;
    static inline QString vo2003;
    // The balance-sheet date: the configured day and month (31 December) in
    // the year of today's date, whenever it is asked for, so that figures
    // follow the date and not the moment the constants were loaded.
    static DumbDate bilanzstichtag();
    static inline int bilanzstichtag_month = 0;
    static inline int bilanzstichtag_day = 0;
    static inline DumbDate stichtag1986;

    // Keyed tables.
    static inline NumberTable nvgd;
    static inline NumberTable vo2004_verrentungsfaktor;
    static inline NumberTable nachverzinsungsfaktor;
    static inline NumberTable hoechstgrenzen_dienstjahre;
    static inline NumberTable ruhegeld_prozentsatz;
    static inline NumberTable begrenzungseinkommen;
    static inline NumberTable abschlag63;
    static inline NumberTable versteuerung;
    static inline NumberTable vo2002_verrentungsfaktor;
    static inline NumberTable umwertungsfaktor;
    static inline std::vector<SteuerpolynomEntry> steuerpolynom;
    static inline RecordTable altersgrenzen_sb;
    static inline RecordTable besond_lang_versichert;
    static inline RecordTable altersentlastungsbetrag;
    static inline RecordTable altersgrenzen;
    static inline RecordTable versorgungsfreibetrag;
    // Today's monthly prices: category, (family key,) option key.
    static inline QJsonObject expenses;
    // Yearly price increases in percent: category, year.
    static inline QJsonObject statistics;

    // Loads the four built-in texts; whatever init throws passes through.
    static void loadDefaults();
    // jsondata holds the four sections, each a JSON text of one object.
    // Throws ConfigError on a broken rule (fields read before it keep their
    // new values) and std::runtime_error when a section is no valid JSON.
    static void init(const QJsonObject& jsondata);

    // Health-insurance rate of a kind KV_SATZ_*, as a fraction; throws
    // std::runtime_error "Unknown KV Satz Type" for any other kind.
    static double getKvSatz(int type);
    // Annuity factors in percent, the age clamped to the table's range.
    static double getVerrentungsfaktorVO2004(int alter);
    static double getVerrentungsfaktorVO2002(int alter);

    // Average yearly earnings of a calendar year. The table ends with its
    // last published year; later years carry the last entry forward by the
    // income trend a year, earlier years take the first entry. NaN only for
    // an empty table.
    static double nvgdForYear(int year);
    // The entry for key, or that of the nearest key the table holds (the
    // lower one on a tie). NaN / an empty record for an empty table.
    static double nearestEntry(const NumberTable& table, int key);
    static const Record& nearestEntry(const RecordTable& table, int key);
};
