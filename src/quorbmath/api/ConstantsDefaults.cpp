// The built-in calculation configuration: the only one the app ever loads.
// Statutory values of the current year and the employer's plan parameters.

#include "quorbmath/api/Constants.h"

// Defines four static QString members, each holding one complete JSON document: general
// calculation values, plan parameters, expense amounts and year-by-year statistics. Nothing is
// parsed or checked here, so a missing comma or quote still compiles and only shows up when the
// text is parsed at run time. The documents are linked by shared key names: the first two repeat
// several tables, and the last two use the same expense categories. The members are initialised
// during static initialisation, so a static initialiser in another source file must not read them,
// because the order between files is not guaranteed.
const QString Constants::DEFAULT_GLOBAL = QStringLiteral(R"json({
 "EINKOMMENSTREND": 1.015,
 "PV_SATZ": 3.6,
 "ARBEITNEHMER_PAUSCHBETRAG": 1230,
 "ARBEITNEHMER_PAUSCHBETRAG_RENTNER": 102,
 "RV_BBG": 8050,
 "RV_BBG_LASTYEAR": 7550,
 "KNAPPSCHAFT_BBG": 9900,
 "AKTUELLER_RENTENWERT": 39.32,
 "RV_SATZ": 18.6,
 "AV_SATZ": 2.6,
 "KV_BBG": 5512.5,
 "AV_BBG": 8050,
 "HOECHSTBETRAG_KV_PV_VP_KLASSE3": 3000,
 "HOECHSTBETRAG_KV_PV_VP_ALLGEMEIN": 1900,
 "SAP_PAUSCHBETRAG": 36,
 "KINDERLOSZUSCHLAG_PV": 0.6,
 "KV_ZUSATZ_DURCHSCHNITT": 2.5,
 "KV_SATZ_DURCHSCHNITT": 14.6,
 "KV_SATZ_ERMAESSIGT": 14,
 "SOLI_UNTERGRENZE": 19950,
 "SOLI_SATZ": 0.055,
 "SOLI_GESETZ_ZUSCHLAGSSATZ": 0.119,
 "KIRCHE_BAYERN_BW": 0.08,
 "KIRCHE_SONSTIGE_BL": 0.09,
 "WERBEKOSTENPAUSCHALE": 102,
 "ZINSSATZ_UMRECHNUNG_KAP_IN_RENTE": 0.015,
 "MAX_VFB_YEAR": 2058,
 "BEZUGSGROESSE": 3745,
 "NVGD": {
  "2005": 29202, "2006": 29494, "2007": 29951, "2008": 30625, "2009": 30506, "2010": 31144, "2011": 30268, "2012": 33002, "2013": 33659, "2014": 34857,
  "2015": 34999, "2016": 36267, "2017": 37103, "2018": 37873, "2019": 38901, "2020": 40551, "2021": 40463, "2022": 42053, "2023": 44732, "2024": 47085,
  "2025": 50493, "2026": 51944
 },
 "VO2004_VERRENTUNGSFAKTOR": {
  "20": 75.9, "21": 71.6, "22": 67.7, "23": 63.9, "24": 60.4, "25": 57.1, "26": 54.1, "27": 51.2, "28": 48.4, "29": 45.9,
  "30": 43.5, "31": 41.2, "32": 39.1, "33": 37, "34": 35.1, "35": 33.4, "36": 31.7, "37": 30.1, "38": 28.6, "39": 27.2,
  "40": 25.8, "41": 24.6, "42": 23.4, "43": 22.2, "44": 21.2, "45": 20.1, "46": 19.1, "47": 18.2, "48": 17.3, "49": 16.5,
  "50": 15.7, "51": 14.9, "52": 14.2, "53": 13.6, "54": 12.9, "55": 12.3, "56": 11.8, "57": 11.3, "58": 10.8, "59": 10.4,
  "60": 9.9, "61": 9.5, "62": 9.1, "63": 8.7, "64": 8.2, "65": 7.8, "66": 7.62, "67": 7.47
 },
 "NACHVERZINSUNGSFAKTOR": {
  "1947": 1.005, "1948": 1.01, "1949": 1.015, "1950": 1.02, "1951": 1.025, "1952": 1.03, "1953": 1.035, "1954": 1.04, "1955": 1.045, "1956": 1.05,
  "1957": 1.055, "1958": 1.06, "1959": 1.07, "1960": 1.08, "1961": 1.09, "1962": 1.1, "1963": 1.11
 },
 "HOECHSTGRENZEN_DIENSTJAHRE": {
  "10": 63, "11": 63.6, "12": 64.2, "13": 64.8, "14": 65.4, "15": 66, "16": 66.6, "17": 67.2, "18": 67.8, "19": 68.4,
  "20": 69, "21": 69.6, "22": 70.2, "23": 70.8, "24": 71.4, "25": 72, "26": 72.6, "27": 73.2, "28": 73.8, "29": 74.4,
  "30": 75, "31": 75.6, "32": 76.2, "33": 76.8, "34": 77.4, "35": 78
 },
 "RUHEGELD_PROZENTSATZ": {
  "10": 35, "11": 37, "12": 39, "13": 41, "14": 43, "15": 45, "16": 47, "17": 49, "18": 51, "19": 53,
  "20": 55, "21": 57, "22": 59, "23": 61, "24": 63, "25": 65, "26": 66, "27": 67, "28": 68, "29": 69,
  "30": 70, "31": 71, "32": 72, "33": 73, "34": 74, "35": 75
 },
 "BEGRENZUNGS_EINKOMMEN": {
  "1970": 94, "1971": 93, "1972": 92, "1973": 91, "1974": 90, "1975": 89, "1976": 88, "1977": 87, "1978": 86, "1979": 85
 },
 "ABSCHLAG63": {
  "1953": 9.3, "1954": 9.6, "1955": 9.9, "1956": 10.2, "1957": 10.5, "1958": 10.8, "1959": 11.4, "1960": 12, "1961": 12.6, "1962": 13.2,
  "1963": 13.8, "1964": 14.4
 },
 "VERSTEUERUNG": {
  "2005": 50, "2006": 52, "2007": 54, "2008": 56, "2009": 58, "2010": 60, "2011": 62, "2012": 64, "2013": 66, "2014": 68,
  "2015": 70, "2016": 72, "2017": 74, "2018": 76, "2019": 78, "2020": 80, "2021": 81, "2022": 82, "2023": 82.5, "2024": 83,
  "2025": 83.5, "2026": 84, "2027": 84.5, "2028": 85, "2029": 85.5, "2030": 86, "2031": 86.5, "2032": 87, "2033": 87.5, "2034": 88,
  "2035": 88.5, "2036": 89, "2037": 89.5, "2038": 90, "2039": 90.5, "2040": 91, "2041": 91.5, "2042": 92, "2043": 92.5, "2044": 93,
  "2045": 93.5, "2046": 94, "2047": 94.5, "2048": 95, "2049": 95.5, "2050": 96, "2051": 96.5, "2052": 97, "2053": 97.5, "2054": 98,
  "2055": 98.5, "2056": 99, "2057": 99.5, "2058": 100
 },
 "VO2002_VERRENTUNGSFAKTOR": {
  "20": 106.956, "21": 100.836, "22": 95.016, "23": 89.856, "24": 84.504, "25": 79.68, "26": 75.144, "27": 70.884, "28": 66.816, "29": 63.024,
  "30": 59.436, "31": 56.076, "32": 52.884, "33": 49.872, "34": 47.064, "35": 44.4, "36": 41.88, "37": 39.516, "38": 37.284, "39": 35.172,
  "40": 33.18, "41": 31.308, "42": 29.544, "43": 27.876, "44": 26.304, "45": 24.828, "46": 23.424, "47": 22.116, "48": 20.868, "49": 19.692,
  "50": 18.576, "51": 17.532, "52": 16.548, "53": 15.624, "54": 14.748, "55": 13.932, "56": 13.164, "57": 12.432, "58": 11.76, "59": 11.112,
  "60": 10.5, "61": 9.912, "62": 9.36, "63": 8.832, "64": 8.304, "65": 7.788
 },
 "UMWERTUNGSFAKTOR": {
  "30": 1.4, "31": 1.4, "32": 1.4, "33": 1.4, "34": 1.4, "35": 1.38, "36": 1.36, "37": 1.33, "38": 1.31, "39": 1.29,
  "40": 1.27, "41": 1.25, "42": 1.23, "43": 1.21, "44": 1.19, "45": 1.17, "46": 1.16, "47": 1.14, "48": 1.12, "49": 1.1,
  "50": 1.08, "51": 1.06, "52": 1.04, "53": 1.02, "54": 1, "55": 0.97, "56": 0.96, "57": 0.94, "58": 0.93, "59": 0.91,
  "60": 0.9, "61": 0.88, "62": 0.86, "63": 0.85, "64": 0.83, "65": 0.82, "66": 0.8, "67": 0.8, "68": 0.8, "69": 0.8,
  "70": 0.8, "71": 0.8, "72": 0.8, "73": 0.8, "74": 0.8, "75": 0.8, "76": 0.8, "77": 0.8, "78": 0.8, "79": 0.8,
  "80": 0.8, "81": 0.81, "82": 0.82, "83": 0.83, "84": 0.84, "85": 0.85, "86": 0.86, "87": 0.87, "88": 0.88, "89": 0.89,
  "90": 0.9, "91": 0.91, "92": 0.92, "93": 0.93, "94": 0.94, "95": 0.95, "96": 0.96, "97": 0.97, "98": 0.98, "99": 0.99,
  "100": 1, "101": 1.02, "102": 1.04, "103": 1.06, "104": 1.08, "105": 1.09, "106": 1.11, "107": 1.13, "108": 1.15, "109": 1.16,
  "110": 1.18, "111": 1.2, "112": 1.21, "113": 1.23, "114": 1.24, "115": 1.26, "116": 1.27, "117": 1.29, "118": 1.3, "119": 1.31,
  "120": 1.33, "121": 1.34, "122": 1.35, "123": 1.36, "124": 1.38, "125": 1.39, "126": 1.4, "127": 1.41, "128": 1.42, "129": 1.43,
  "130": 1.45, "131": 1.46, "132": 1.47, "133": 1.48, "134": 1.49, "135": 1.5, "136": 1.51, "137": 1.52, "138": 1.53, "139": 1.53,
  "140": 1.54, "141": 1.55, "142": 1.56, "143": 1.57, "144": 1.58, "145": 1.59, "146": 1.59, "147": 1.6, "148": 1.61, "149": 1.62,
  "150": 1.63, "151": 1.63, "152": 1.64, "153": 1.65, "154": 1.65, "155": 1.66, "156": 1.67, "157": 1.67, "158": 1.68, "159": 1.69,
  "160": 1.69, "161": 1.7, "162": 1.7, "163": 1.71, "164": 1.71, "165": 1.72, "166": 1.73, "167": 1.73, "168": 1.74, "169": 1.74,
  "170": 1.75, "171": 1.75, "172": 1.76, "173": 1.76, "174": 1.76, "175": 1.77, "176": 1.77, "177": 1.78, "178": 1.78, "179": 1.79,
  "180": 1.79, "181": 1.79, "182": 1.8, "183": 1.8, "184": 1.8, "185": 1.81, "186": 1.81, "187": 1.82, "188": 1.82, "189": 1.82,
  "190": 1.83, "191": 1.83, "192": 1.83, "193": 1.83, "194": 1.84, "195": 1.84, "196": 1.84, "197": 1.85, "198": 1.85, "199": 1.85,
  "200": 1.85, "201": 1.86, "202": 1.86, "203": 1.86, "204": 1.86, "205": 1.86, "206": 1.87, "207": 1.87, "208": 1.87, "209": 1.87,
  "210": 1.87, "211": 1.88, "212": 1.88, "213": 1.88, "214": 1.88, "215": 1.88, "216": 1.89, "217": 1.89, "218": 1.89, "219": 1.89,
  "220": 1.89, "221": 1.89, "222": 1.89, "223": 1.9, "224": 1.9, "225": 1.9, "226": 1.9, "227": 1.9, "228": 1.9, "229": 1.9,
  "230": 1.9, "231": 1.9, "232": 1.9, "233": 1.9, "234": 1.91, "235": 1.91, "236": 1.91, "237": 1.91, "238": 1.91, "239": 1.91,
  "240": 1.91, "241": 1.91, "242": 1.91, "243": 1.91, "244": 1.91, "245": 1.91, "246": 1.91, "247": 1.91, "248": 1.91, "249": 1.91,
  "250": 1.91, "251": 1.91, "252": 1.92, "253": 1.92, "254": 1.92, "255": 1.92, "256": 1.92, "257": 1.92, "258": 1.92, "259": 1.92,
  "260": 1.92, "261": 1.92, "262": 1.92, "263": 1.92, "264": 1.92, "265": 1.9
 },
 "STEUERPOLYNOM": [
  {"GRENZWERT": 11785, "Z1": 0, "Z2": 0, "Z3": 0},
  {"GRENZWERT": 17006, "Z1": 954.8, "Z2": 1400, "Z3": 0},
  {"GRENZWERT": 66761, "Z1": 181.19, "Z2": 2397, "Z3": 991.21},
  {"GRENZWERT": 277826, "Z1": 0.42, "Z2": 10636.31, "Z3": 0},
  {"GRENZWERT": 1000000, "Z1": 0.45, "Z2": 18971.06, "Z3": 0}
 ],
 "ALTERSGRENZEN_SB": {
  "1953": {"GRENZE_JAHRE": 63, "GRENZE_MONATE": 7, "GRENZE_FRUEH_JAHR": 60, "GRENZE_FRUEH_MONAT": 7, "ABSCHLAG_PROZ": 10.8},
  "1954": {"GRENZE_JAHRE": 63, "GRENZE_MONATE": 8, "GRENZE_FRUEH_JAHR": 60, "GRENZE_FRUEH_MONAT": 8, "ABSCHLAG_PROZ": 10.8},
  "1955": {"GRENZE_JAHRE": 63, "GRENZE_MONATE": 9, "GRENZE_FRUEH_JAHR": 60, "GRENZE_FRUEH_MONAT": 9, "ABSCHLAG_PROZ": 10.8},
  "1956": {"GRENZE_JAHRE": 63, "GRENZE_MONATE": 10, "GRENZE_FRUEH_JAHR": 60, "GRENZE_FRUEH_MONAT": 10, "ABSCHLAG_PROZ": 10.8},
  "1957": {"GRENZE_JAHRE": 63, "GRENZE_MONATE": 11, "GRENZE_FRUEH_JAHR": 60, "GRENZE_FRUEH_MONAT": 11, "ABSCHLAG_PROZ": 10.8},
  "1958": {"GRENZE_JAHRE": 64, "GRENZE_MONATE": 0, "GRENZE_FRUEH_JAHR": 61, "GRENZE_FRUEH_MONAT": 0, "ABSCHLAG_PROZ": 10.8},
  "1959": {"GRENZE_JAHRE": 64, "GRENZE_MONATE": 2, "GRENZE_FRUEH_JAHR": 61, "GRENZE_FRUEH_MONAT": 2, "ABSCHLAG_PROZ": 10.8},
  "1960": {"GRENZE_JAHRE": 64, "GRENZE_MONATE": 4, "GRENZE_FRUEH_JAHR": 61, "GRENZE_FRUEH_MONAT": 4, "ABSCHLAG_PROZ": 10.8},
  "1961": {"GRENZE_JAHRE": 64, "GRENZE_MONATE": 6, "GRENZE_FRUEH_JAHR": 61, "GRENZE_FRUEH_MONAT": 6, "ABSCHLAG_PROZ": 10.8},
  "1962": {"GRENZE_JAHRE": 64, "GRENZE_MONATE": 8, "GRENZE_FRUEH_JAHR": 61, "GRENZE_FRUEH_MONAT": 8, "ABSCHLAG_PROZ": 10.8},
  "1963": {"GRENZE_JAHRE": 64, "GRENZE_MONATE": 10, "GRENZE_FRUEH_JAHR": 61, "GRENZE_FRUEH_MONAT": 10, "ABSCHLAG_PROZ": 10.8},
  "1964": {"GRENZE_JAHRE": 65, "GRENZE_MONATE": 0, "GRENZE_FRUEH_JAHR": 62, "GRENZE_FRUEH_MONAT": 0, "ABSCHLAG_PROZ": 10.8}
 },
 "BESOND_LANG_VERSICHERT": {
  "1953": {"ALTER": 63, "MONAT": 2},
  "1954": {"ALTER": 63, "MONAT": 4},
  "1955": {"ALTER": 63, "MONAT": 6},
  "1956": {"ALTER": 63, "MONAT": 8},
  "1957": {"ALTER": 63, "MONAT": 10},
  "1958": {"ALTER": 64, "MONAT": 0},
  "1959": {"ALTER": 64, "MONAT": 2},
  "1960": {"ALTER": 64, "MONAT": 4},
  "1961": {"ALTER": 64, "MONAT": 6},
  "1962": {"ALTER": 64, "MONAT": 8},
  "1963": {"ALTER": 64, "MONAT": 10}
 },
 "ALTERSENTLASTUNGSBETRAG": {
  "2007": {"ALTERSENTLASTUNGSBETRAG": 0.368, "HOECHSTBETRAG": 1748},
  "2008": {"ALTERSENTLASTUNGSBETRAG": 0.352, "HOECHSTBETRAG": 1672},
  "2009": {"ALTERSENTLASTUNGSBETRAG": 0.336, "HOECHSTBETRAG": 1596},
  "2010": {"ALTERSENTLASTUNGSBETRAG": 0.32, "HOECHSTBETRAG": 1520},
  "2011": {"ALTERSENTLASTUNGSBETRAG": 0.304, "HOECHSTBETRAG": 1444},
  "2012": {"ALTERSENTLASTUNGSBETRAG": 0.288, "HOECHSTBETRAG": 1368},
  "2013": {"ALTERSENTLASTUNGSBETRAG": 0.272, "HOECHSTBETRAG": 1292},
  "2014": {"ALTERSENTLASTUNGSBETRAG": 0.256, "HOECHSTBETRAG": 1216},
  "2015": {"ALTERSENTLASTUNGSBETRAG": 0.24, "HOECHSTBETRAG": 1140},
  "2016": {"ALTERSENTLASTUNGSBETRAG": 0.224, "HOECHSTBETRAG": 1064},
  "2017": {"ALTERSENTLASTUNGSBETRAG": 0.208, "HOECHSTBETRAG": 988},
  "2018": {"ALTERSENTLASTUNGSBETRAG": 0.192, "HOECHSTBETRAG": 912},
  "2019": {"ALTERSENTLASTUNGSBETRAG": 0.176, "HOECHSTBETRAG": 836},
  "2020": {"ALTERSENTLASTUNGSBETRAG": 0.16, "HOECHSTBETRAG": 760},
  "2021": {"ALTERSENTLASTUNGSBETRAG": 0.152, "HOECHSTBETRAG": 722},
  "2022": {"ALTERSENTLASTUNGSBETRAG": 0.144, "HOECHSTBETRAG": 684},
  "2023": {"ALTERSENTLASTUNGSBETRAG": 0.14, "HOECHSTBETRAG": 665},
  "2024": {"ALTERSENTLASTUNGSBETRAG": 0.136, "HOECHSTBETRAG": 646},
  "2025": {"ALTERSENTLASTUNGSBETRAG": 0.132, "HOECHSTBETRAG": 627},
  "2026": {"ALTERSENTLASTUNGSBETRAG": 0.128, "HOECHSTBETRAG": 608},
  "2027": {"ALTERSENTLASTUNGSBETRAG": 0.124, "HOECHSTBETRAG": 589},
  "2028": {"ALTERSENTLASTUNGSBETRAG": 0.12, "HOECHSTBETRAG": 570},
  "2029": {"ALTERSENTLASTUNGSBETRAG": 0.116, "HOECHSTBETRAG": 551},
  "2030": {"ALTERSENTLASTUNGSBETRAG": 0.112, "HOECHSTBETRAG": 532},
  "2031": {"ALTERSENTLASTUNGSBETRAG": 0.108, "HOECHSTBETRAG": 513},
  "2032": {"ALTERSENTLASTUNGSBETRAG": 0.104, "HOECHSTBETRAG": 494},
  "2033": {"ALTERSENTLASTUNGSBETRAG": 0.1, "HOECHSTBETRAG": 475},
  "2034": {"ALTERSENTLASTUNGSBETRAG": 0.096, "HOECHSTBETRAG": 456},
  "2035": {"ALTERSENTLASTUNGSBETRAG": 0.092, "HOECHSTBETRAG": 437},
  "2036": {"ALTERSENTLASTUNGSBETRAG": 0.088, "HOECHSTBETRAG": 418},
  "2037": {"ALTERSENTLASTUNGSBETRAG": 0.084, "HOECHSTBETRAG": 399},
  "2038": {"ALTERSENTLASTUNGSBETRAG": 0.08, "HOECHSTBETRAG": 380},
  "2039": {"ALTERSENTLASTUNGSBETRAG": 0.076, "HOECHSTBETRAG": 361},
  "2040": {"ALTERSENTLASTUNGSBETRAG": 0.072, "HOECHSTBETRAG": 342},
  "2041": {"ALTERSENTLASTUNGSBETRAG": 0.068, "HOECHSTBETRAG": 323},
  "2042": {"ALTERSENTLASTUNGSBETRAG": 0.064, "HOECHSTBETRAG": 304},
  "2043": {"ALTERSENTLASTUNGSBETRAG": 0.06, "HOECHSTBETRAG": 285},
  "2044": {"ALTERSENTLASTUNGSBETRAG": 0.056, "HOECHSTBETRAG": 266},
  "2045": {"ALTERSENTLASTUNGSBETRAG": 0.052, "HOECHSTBETRAG": 247},
  "2046": {"ALTERSENTLASTUNGSBETRAG": 0.048, "HOECHSTBETRAG": 228},
  "2047": {"ALTERSENTLASTUNGSBETRAG": 0.044, "HOECHSTBETRAG": 209},
  "2048": {"ALTERSENTLASTUNGSBETRAG": 0.04, "HOECHSTBETRAG": 190},
  "2049": {"ALTERSENTLASTUNGSBETRAG": 0.036, "HOECHSTBETRAG": 171},
  "2050": {"ALTERSENTLASTUNGSBETRAG": 0.032, "HOECHSTBETRAG": 152},
  "2051": {"ALTERSENTLASTUNGSBETRAG": 0.028, "HOECHSTBETRAG": 133},
  "2052": {"ALTERSENTLASTUNGSBETRAG": 0.024, "HOECHSTBETRAG": 114},
  "2053": {"ALTERSENTLASTUNGSBETRAG": 0.02, "HOECHSTBETRAG": 95},
  "2054": {"ALTERSENTLASTUNGSBETRAG": 0.016, "HOECHSTBETRAG": 76},
  "2055": {"ALTERSENTLASTUNGSBETRAG": 0.012, "HOECHSTBETRAG": 57},
  "2056": {"ALTERSENTLASTUNGSBETRAG": 0.008, "HOECHSTBETRAG": 38},
  "2057": {"ALTERSENTLASTUNGSBETRAG": 0.004, "HOECHSTBETRAG": 19}
 },
 "ALTERSGRENZEN": {
  "1953": {"GRENZE_JAHRE": 65, "GRENZE_MONATE": 7},
  "1954": {"GRENZE_JAHRE": 65, "GRENZE_MONATE": 8},
  "1955": {"GRENZE_JAHRE": 65, "GRENZE_MONATE": 9},
  "1956": {"GRENZE_JAHRE": 65, "GRENZE_MONATE": 10},
  "1957": {"GRENZE_JAHRE": 65, "GRENZE_MONATE": 11},
  "1958": {"GRENZE_JAHRE": 66, "GRENZE_MONATE": 0},
  "1959": {"GRENZE_JAHRE": 66, "GRENZE_MONATE": 2},
  "1960": {"GRENZE_JAHRE": 66, "GRENZE_MONATE": 4},
  "1961": {"GRENZE_JAHRE": 66, "GRENZE_MONATE": 6},
  "1962": {"GRENZE_JAHRE": 66, "GRENZE_MONATE": 8},
  "1963": {"GRENZE_JAHRE": 66, "GRENZE_MONATE": 10},
  "1964": {"GRENZE_JAHRE": 67, "GRENZE_MONATE": 0}
 },
 "VERSORGUNGSFREIBETRAG": {
  "2007": {"VERSORGUNGSFREIBETRAG": 0.368, "HOECHSTBETRAG": 2760, "ZUSCHLAG": 828},
  "2008": {"VERSORGUNGSFREIBETRAG": 0.352, "HOECHSTBETRAG": 2640, "ZUSCHLAG": 792},
  "2009": {"VERSORGUNGSFREIBETRAG": 0.336, "HOECHSTBETRAG": 2520, "ZUSCHLAG": 756},
  "2010": {"VERSORGUNGSFREIBETRAG": 0.32, "HOECHSTBETRAG": 2400, "ZUSCHLAG": 720},
  "2011": {"VERSORGUNGSFREIBETRAG": 0.304, "HOECHSTBETRAG": 2280, "ZUSCHLAG": 684},
  "2012": {"VERSORGUNGSFREIBETRAG": 0.288, "HOECHSTBETRAG": 2160, "ZUSCHLAG": 648},
  "2013": {"VERSORGUNGSFREIBETRAG": 0.272, "HOECHSTBETRAG": 2040, "ZUSCHLAG": 612},
  "2014": {"VERSORGUNGSFREIBETRAG": 0.256, "HOECHSTBETRAG": 1920, "ZUSCHLAG": 576},
  "2015": {"VERSORGUNGSFREIBETRAG": 0.24, "HOECHSTBETRAG": 1800, "ZUSCHLAG": 540},
  "2016": {"VERSORGUNGSFREIBETRAG": 0.224, "HOECHSTBETRAG": 1680, "ZUSCHLAG": 504},
  "2017": {"VERSORGUNGSFREIBETRAG": 0.208, "HOECHSTBETRAG": 1560, "ZUSCHLAG": 468},
  "2018": {"VERSORGUNGSFREIBETRAG": 0.192, "HOECHSTBETRAG": 1440, "ZUSCHLAG": 432},
  "2019": {"VERSORGUNGSFREIBETRAG": 0.176, "HOECHSTBETRAG": 1320, "ZUSCHLAG": 396},
  "2020": {"VERSORGUNGSFREIBETRAG": 0.16, "HOECHSTBETRAG": 1200, "ZUSCHLAG": 360},
  "2021": {"VERSORGUNGSFREIBETRAG": 0.152, "HOECHSTBETRAG": 1140, "ZUSCHLAG": 342},
  "2022": {"VERSORGUNGSFREIBETRAG": 0.144, "HOECHSTBETRAG": 1080, "ZUSCHLAG": 324},
  "2023": {"VERSORGUNGSFREIBETRAG": 0.14, "HOECHSTBETRAG": 1050, "ZUSCHLAG": 315},
  "2024": {"VERSORGUNGSFREIBETRAG": 0.136, "HOECHSTBETRAG": 1020, "ZUSCHLAG": 306},
  "2025": {"VERSORGUNGSFREIBETRAG": 0.132, "HOECHSTBETRAG": 990, "ZUSCHLAG": 297},
  "2026": {"VERSORGUNGSFREIBETRAG": 0.128, "HOECHSTBETRAG": 960, "ZUSCHLAG": 288},
  "2027": {"VERSORGUNGSFREIBETRAG": 0.124, "HOECHSTBETRAG": 930, "ZUSCHLAG": 279},
  "2028": {"VERSORGUNGSFREIBETRAG": 0.12, "HOECHSTBETRAG": 900, "ZUSCHLAG": 270},
  "2029": {"VERSORGUNGSFREIBETRAG": 0.116, "HOECHSTBETRAG": 870, "ZUSCHLAG": 261},
  "2030": {"VERSORGUNGSFREIBETRAG": 0.112, "HOECHSTBETRAG": 840, "ZUSCHLAG": 252},
  "2031": {"VERSORGUNGSFREIBETRAG": 0.108, "HOECHSTBETRAG": 810, "ZUSCHLAG": 243},
  "2032": {"VERSORGUNGSFREIBETRAG": 0.104, "HOECHSTBETRAG": 780, "ZUSCHLAG": 234},
  "2033": {"VERSORGUNGSFREIBETRAG": 0.1, "HOECHSTBETRAG": 750, "ZUSCHLAG": 225},
  "2034": {"VERSORGUNGSFREIBETRAG": 0.096, "HOECHSTBETRAG": 720, "ZUSCHLAG": 216},
  "2035": {"VERSORGUNGSFREIBETRAG": 0.092, "HOECHSTBETRAG": 690, "ZUSCHLAG": 207},
  "2036": {"VERSORGUNGSFREIBETRAG": 0.088, "HOECHSTBETRAG": 660, "ZUSCHLAG": 198},
  "2037": {"VERSORGUNGSFREIBETRAG": 0.084, "HOECHSTBETRAG": 630, "ZUSCHLAG": 189},
  "2038": {"VERSORGUNGSFREIBETRAG": 0.08, "HOECHSTBETRAG": 600, "ZUSCHLAG": 180},
  "2039": {"VERSORGUNGSFREIBETRAG": 0.076, "HOECHSTBETRAG": 570, "ZUSCHLAG": 171},
  "2040": {"VERSORGUNGSFREIBETRAG": 0.072, "HOECHSTBETRAG": 540, "ZUSCHLAG": 162},
  "2041": {"VERSORGUNGSFREIBETRAG": 0.068, "HOECHSTBETRAG": 510, "ZUSCHLAG": 153},
  "2042": {"VERSORGUNGSFREIBETRAG": 0.064, "HOECHSTBETRAG": 480, "ZUSCHLAG": 144},
  "2043": {"VERSORGUNGSFREIBETRAG": 0.06, "HOECHSTBETRAG": 450, "ZUSCHLAG": 135},
  "2044": {"VERSORGUNGSFREIBETRAG": 0.056, "HOECHSTBETRAG": 420, "ZUSCHLAG": 126},
  "2045": {"VERSORGUNGSFREIBETRAG": 0.052, "HOECHSTBETRAG": 390, "ZUSCHLAG": 117},
  "2046": {"VERSORGUNGSFREIBETRAG": 0.048, "HOECHSTBETRAG": 360, "ZUSCHLAG": 108},
  "2047": {"VERSORGUNGSFREIBETRAG": 0.044, "HOECHSTBETRAG": 330, "ZUSCHLAG": 99},
  "2048": {"VERSORGUNGSFREIBETRAG": 0.04, "HOECHSTBETRAG": 300, "ZUSCHLAG": 90},
  "2049": {"VERSORGUNGSFREIBETRAG": 0.036, "HOECHSTBETRAG": 270, "ZUSCHLAG": 81},
  "2050": {"VERSORGUNGSFREIBETRAG": 0.032, "HOECHSTBETRAG": 240, "ZUSCHLAG": 72},
  "2051": {"VERSORGUNGSFREIBETRAG": 0.028, "HOECHSTBETRAG": 210, "ZUSCHLAG": 63},
  "2052": {"VERSORGUNGSFREIBETRAG": 0.024, "HOECHSTBETRAG": 180, "ZUSCHLAG": 54},
  "2053": {"VERSORGUNGSFREIBETRAG": 0.02, "HOECHSTBETRAG": 150, "ZUSCHLAG": 45},
  "2054": {"VERSORGUNGSFREIBETRAG": 0.016, "HOECHSTBETRAG": 120, "ZUSCHLAG": 36},
  "2055": {"VERSORGUNGSFREIBETRAG": 0.012, "HOECHSTBETRAG": 90, "ZUSCHLAG": 27},
  "2056": {"VERSORGUNGSFREIBETRAG": 0.008, "HOECHSTBETRAG": 60, "ZUSCHLAG": 18},
  "2057": {"VERSORGUNGSFREIBETRAG": 0.004, "HOECHSTBETRAG": 30, "ZUSCHLAG": 9}
 }
})json");

// Six tables here also exist under the same keys in DEFAULT_GLOBAL, so a correction to one copy
// does not reach the other. Five have the same contents; NACHVERZINSUNGSFAKTOR agrees for 1947 to
// 1963 but here also covers 1946 with the neutral factor 1 and 1964 with 1.12. Which copy is read
// therefore decides whether those two birth years are found. The step sizes divide their ranges
// evenly, so stepping up from the minimum lands exactly on the maximum: 20 to 400 by 5 takes 76
// steps, and 2000 to 60000 by 100 takes 580.
const QString Constants::DEFAULT_COMPANY = QStringLiteral(R"json({
 "ZINSFAKTOR_KAPITALWANDLUNG": 1.034,
 "MINIMAL_DC_NORMAL": 20,
 "MAXIMAL_DC_NORMAL": 400,
 "STEPSIZE_DC_NORMAL": 5,
 "MINIMAL_DC_KAPITALWANDLUNG": 2000,
 "MAXIMAL_DC_KAPITALWANDLUNG": 60000,
 "STEPSIZE_DC_KAPITALWANDLUNG": 100,
 "UNTER_BBG_FAKTOR_VL_12_1989": 0.675,
 "UEBER_BBG_FAKTOR_VL_12_1989": 1.9,
 "MAX_CHILD_AGE": 25,
 "VO2003": "9400",
 "BILANZSTICHTAG": "12/31/",
 "STICHTAG1986": "03/31/1986",
 "VO2004_VERRENTUNGSFAKTOR": {
  "20": 75.9, "21": 71.6, "22": 67.7, "23": 63.9, "24": 60.4, "25": 57.1, "26": 54.1, "27": 51.2, "28": 48.4, "29": 45.9,
  "30": 43.5, "31": 41.2, "32": 39.1, "33": 37, "34": 35.1, "35": 33.4, "36": 31.7, "37": 30.1, "38": 28.6, "39": 27.2,
  "40": 25.8, "41": 24.6, "42": 23.4, "43": 22.2, "44": 21.2, "45": 20.1, "46": 19.1, "47": 18.2, "48": 17.3, "49": 16.5,
  "50": 15.7, "51": 14.9, "52": 14.2, "53": 13.6, "54": 12.9, "55": 12.3, "56": 11.8, "57": 11.3, "58": 10.8, "59": 10.4,
  "60": 9.9, "61": 9.5, "62": 9.1, "63": 8.7, "64": 8.2, "65": 7.8, "66": 7.62, "67": 7.47
 },
 "NACHVERZINSUNGSFAKTOR": {
  "1946": 1, "1947": 1.005, "1948": 1.01, "1949": 1.015, "1950": 1.02, "1951": 1.025, "1952": 1.03, "1953": 1.035, "1954": 1.04, "1955": 1.045,
  "1956": 1.05, "1957": 1.055, "1958": 1.06, "1959": 1.07, "1960": 1.08, "1961": 1.09, "1962": 1.1, "1963": 1.11, "1964": 1.12
 },
 "HOECHSTGRENZEN_DIENSTJAHRE": {
  "10": 63, "11": 63.6, "12": 64.2, "13": 64.8, "14": 65.4, "15": 66, "16": 66.6, "17": 67.2, "18": 67.8, "19": 68.4,
  "20": 69, "21": 69.6, "22": 70.2, "23": 70.8, "24": 71.4, "25": 72, "26": 72.6, "27": 73.2, "28": 73.8, "29": 74.4,
  "30": 75, "31": 75.6, "32": 76.2, "33": 76.8, "34": 77.4, "35": 78
 },
 "RUHEGELD_PROZENTSATZ": {
  "10": 35, "11": 37, "12": 39, "13": 41, "14": 43, "15": 45, "16": 47, "17": 49, "18": 51, "19": 53,
  "20": 55, "21": 57, "22": 59, "23": 61, "24": 63, "25": 65, "26": 66, "27": 67, "28": 68, "29": 69,
  "30": 70, "31": 71, "32": 72, "33": 73, "34": 74, "35": 75
 },
 "BEGRENZUNGS_EINKOMMEN": {
  "1970": 94, "1971": 93, "1972": 92, "1973": 91, "1974": 90, "1975": 89, "1976": 88, "1977": 87, "1978": 86, "1979": 85
 },
 "UMWERTUNGSFAKTOR": {
  "30": 1.4, "31": 1.4, "32": 1.4, "33": 1.4, "34": 1.4, "35": 1.38, "36": 1.36, "37": 1.33, "38": 1.31, "39": 1.29,
  "40": 1.27, "41": 1.25, "42": 1.23, "43": 1.21, "44": 1.19, "45": 1.17, "46": 1.16, "47": 1.14, "48": 1.12, "49": 1.1,
  "50": 1.08, "51": 1.06, "52": 1.04, "53": 1.02, "54": 1, "55": 0.97, "56": 0.96, "57": 0.94, "58": 0.93, "59": 0.91,
  "60": 0.9, "61": 0.88, "62": 0.86, "63": 0.85, "64": 0.83, "65": 0.82, "66": 0.8, "67": 0.8, "68": 0.8, "69": 0.8,
  "70": 0.8, "71": 0.8, "72": 0.8, "73": 0.8, "74": 0.8, "75": 0.8, "76": 0.8, "77": 0.8, "78": 0.8, "79": 0.8,
  "80": 0.8, "81": 0.81, "82": 0.82, "83": 0.83, "84": 0.84, "85": 0.85, "86": 0.86, "87": 0.87, "88": 0.88, "89": 0.89,
  "90": 0.9, "91": 0.91, "92": 0.92, "93": 0.93, "94": 0.94, "95": 0.95, "96": 0.96, "97": 0.97, "98": 0.98, "99": 0.99,
  "100": 1, "101": 1.02, "102": 1.04, "103": 1.06, "104": 1.08, "105": 1.09, "106": 1.11, "107": 1.13, "108": 1.15, "109": 1.16,
  "110": 1.18, "111": 1.2, "112": 1.21, "113": 1.23, "114": 1.24, "115": 1.26, "116": 1.27, "117": 1.29, "118": 1.3, "119": 1.31,
  "120": 1.33, "121": 1.34, "122": 1.35, "123": 1.36, "124": 1.38, "125": 1.39, "126": 1.4, "127": 1.41, "128": 1.42, "129": 1.43,
  "130": 1.45, "131": 1.46, "132": 1.47, "133": 1.48, "134": 1.49, "135": 1.5, "136": 1.51, "137": 1.52, "138": 1.53, "139": 1.53,
  "140": 1.54, "141": 1.55, "142": 1.56, "143": 1.57, "144": 1.58, "145": 1.59, "146": 1.59, "147": 1.6, "148": 1.61, "149": 1.62,
  "150": 1.63, "151": 1.63, "152": 1.64, "153": 1.65, "154": 1.65, "155": 1.66, "156": 1.67, "157": 1.67, "158": 1.68, "159": 1.69,
  "160": 1.69, "161": 1.7, "162": 1.7, "163": 1.71, "164": 1.71, "165": 1.72, "166": 1.73, "167": 1.73, "168": 1.74, "169": 1.74,
  "170": 1.75, "171": 1.75, "172": 1.76, "173": 1.76, "174": 1.76, "175": 1.77, "176": 1.77, "177": 1.78, "178": 1.78, "179": 1.79,
  "180": 1.79, "181": 1.79, "182": 1.8, "183": 1.8, "184": 1.8, "185": 1.81, "186": 1.81, "187": 1.82, "188": 1.82, "189": 1.82,
  "190": 1.83, "191": 1.83, "192": 1.83, "193": 1.83, "194": 1.84, "195": 1.84, "196": 1.84, "197": 1.85, "198": 1.85, "199": 1.85,
  "200": 1.85, "201": 1.86, "202": 1.86, "203": 1.86, "204": 1.86, "205": 1.86, "206": 1.87, "207": 1.87, "208": 1.87, "209": 1.87,
  "210": 1.87, "211": 1.88, "212": 1.88, "213": 1.88, "214": 1.88, "215": 1.88, "216": 1.89, "217": 1.89, "218": 1.89, "219": 1.89,
  "220": 1.89, "221": 1.89, "222": 1.89, "223": 1.9, "224": 1.9, "225": 1.9, "226": 1.9, "227": 1.9, "228": 1.9, "229": 1.9,
  "230": 1.9, "231": 1.9, "232": 1.9, "233": 1.9, "234": 1.91, "235": 1.91, "236": 1.91, "237": 1.91, "238": 1.91, "239": 1.91,
  "240": 1.91, "241": 1.91, "242": 1.91, "243": 1.91, "244": 1.91, "245": 1.91, "246": 1.91, "247": 1.91, "248": 1.91, "249": 1.91,
  "250": 1.91, "251": 1.91, "252": 1.92, "253": 1.92, "254": 1.92, "255": 1.92, "256": 1.92, "257": 1.92, "258": 1.92, "259": 1.92,
  "260": 1.92, "261": 1.92, "262": 1.92, "263": 1.92, "264": 1.92, "265": 1.9
 }
})json");

// Transport, Family and Pet are flat maps from an option to an amount, whereas Housing and
// Vacation need two keys: first the household, then the option. For twoAdultsOneChild, Family
// gives 1275 directly, Housing with rentalFlat gives 1186 and Vacation with hotel gives 218. The
// twelve household names must stay spelled the same in all three tables, since one household key
// has to work in each. Options without cost are stored as explicit zeros (walking, and none for
// Pet and Vacation), so they can be looked up like the others; Housing has no such entry.
const QString Constants::DEFAULT_EXPENSES = QStringLiteral(R"json({
 "Transport": {
  "walking": 0, "bicycle": 13, "bus": 162, "motorcycle": 135, "smallCar": 337, "mediumCar": 404, "luxuryCar": 472
 },
 "Family": {
  "oneAdultNoChildren": 545, "oneAdultOneChild": 747, "oneAdultTwoChildren": 921, "oneAdultThreeChildren": 1078, "oneAdultFourChildren": 1219, "oneAdultFiveChildren": 1359, "twoAdultsNoChildren": 1090, "twoAdultsOneChild": 1275, "twoAdultsTwoChildren": 1488, "twoAdultsThreeChildren": 1685,
  "twoAdultsFourChildren": 1881, "twoAdultsFiveChildren": 2044
 },
 "Pet": {
  "none": 0, "hamster": 18, "cat": 86, "dog": 125
 },
 "Housing": {
  "oneAdultNoChildren": {"rentalFlat": 770, "ownFlat": 978, "rentalTownhouse": 887, "ownTownhouse": 1107, "rentalHouse": 1003, "ownHouse": 1254},
  "oneAdultOneChild": {"rentalFlat": 819, "ownFlat": 1040, "rentalTownhouse": 942, "ownTownhouse": 1174, "rentalHouse": 1064, "ownHouse": 1333},
  "oneAdultTwoChildren": {"rentalFlat": 868, "ownFlat": 1088, "rentalTownhouse": 997, "ownTownhouse": 1247, "rentalHouse": 1131, "ownHouse": 1419},
  "oneAdultThreeChildren": {"rentalFlat": 917, "ownFlat": 1162, "rentalTownhouse": 1064, "ownTownhouse": 1333, "rentalHouse": 1192, "ownHouse": 1492},
  "oneAdultFourChildren": {"rentalFlat": 966, "ownFlat": 1223, "rentalTownhouse": 1113, "ownTownhouse": 1394, "rentalHouse": 1260, "ownHouse": 1578},
  "oneAdultFiveChildren": {"rentalFlat": 1040, "ownFlat": 1370, "rentalTownhouse": 1198, "ownTownhouse": 1498, "rentalHouse": 1357, "ownHouse": 1700},
  "twoAdultsNoChildren": {"rentalFlat": 1137, "ownFlat": 1431, "rentalTownhouse": 1309, "ownTownhouse": 1639, "rentalHouse": 1480, "ownHouse": 1853},
  "twoAdultsOneChild": {"rentalFlat": 1186, "ownFlat": 1480, "rentalTownhouse": 1370, "ownTownhouse": 1712, "rentalHouse": 1553, "ownHouse": 1944},
  "twoAdultsTwoChildren": {"rentalFlat": 1235, "ownFlat": 1529, "rentalTownhouse": 1431, "ownTownhouse": 1792, "rentalHouse": 1608, "ownHouse": 2012},
  "twoAdultsThreeChildren": {"rentalFlat": 1284, "ownFlat": 1614, "rentalTownhouse": 1480, "ownTownhouse": 1853, "rentalHouse": 1675, "ownHouse": 2097},
  "twoAdultsFourChildren": {"rentalFlat": 1333, "ownFlat": 1688, "rentalTownhouse": 1541, "ownTownhouse": 1920, "rentalHouse": 1737, "ownHouse": 2171},
  "twoAdultsFiveChildren": {"rentalFlat": 1406, "ownFlat": 1712, "rentalTownhouse": 1614, "ownTownhouse": 2018, "rentalHouse": 1828, "ownHouse": 2287}
 },
 "Vacation": {
  "oneAdultNoChildren": {"none": 0, "camping": 18, "hotel": 109, "cruise": 242},
  "oneAdultOneChild": {"none": 0, "camping": 24, "hotel": 145, "cruise": 278},
  "oneAdultTwoChildren": {"none": 0, "camping": 30, "hotel": 182, "cruise": 315},
  "oneAdultThreeChildren": {"none": 0, "camping": 33, "hotel": 218, "cruise": 351},
  "oneAdultFourChildren": {"none": 0, "camping": 36, "hotel": 254, "cruise": 387},
  "oneAdultFiveChildren": {"none": 0, "camping": 40, "hotel": 291, "cruise": 424},
  "twoAdultsNoChildren": {"none": 0, "camping": 36, "hotel": 182, "cruise": 363},
  "twoAdultsOneChild": {"none": 0, "camping": 42, "hotel": 218, "cruise": 400},
  "twoAdultsTwoChildren": {"none": 0, "camping": 46, "hotel": 254, "cruise": 436},
  "twoAdultsThreeChildren": {"none": 0, "camping": 50, "hotel": 291, "cruise": 472},
  "twoAdultsFourChildren": {"none": 0, "camping": 53, "hotel": 327, "cruise": 509},
  "twoAdultsFiveChildren": {"none": 0, "camping": 57, "hotel": 363, "cruise": 545}
 }
})json");

// Holds one series per expense category, with a value for every year from 2023 to 2080 and nothing
// outside that span, so a projection running past 2080 needs its own rule for the missing years.
// The category names match those in DEFAULT_EXPENSES, which lets one name select both the amount
// and its series; Additional exists only here and has no amount there. Values are written like
// 2.5, not as factors like EINKOMMENSTREND 1.015, and new years must keep that scale. The series
// do not simply fall: Housing goes from 2.43 in 2029 to 2.44 in 2030, and Additional rises from
// 1.4 to 1.5 in 2050.
const QString Constants::DEFAULT_STATISTICS = QStringLiteral(R"json({
 "Family": {
  "2023": 3.2, "2024": 2.7, "2025": 2.5, "2026": 2.3, "2027": 2.2, "2028": 2.1, "2029": 2.1, "2030": 2.07, "2031": 2.04, "2032": 2.01,
  "2033": 1.99, "2034": 1.96, "2035": 1.94, "2036": 1.92, "2037": 1.89, "2038": 1.87, "2039": 1.85, "2040": 1.83, "2041": 1.81, "2042": 1.79,
  "2043": 1.77, "2044": 1.75, "2045": 1.73, "2046": 1.72, "2047": 1.7, "2048": 1.68, "2049": 1.67, "2050": 1.65, "2051": 1.64, "2052": 1.62,
  "2053": 1.61, "2054": 1.59, "2055": 1.58, "2056": 1.56, "2057": 1.55, "2058": 1.54, "2059": 1.52, "2060": 1.51, "2061": 1.5, "2062": 1.49,
  "2063": 1.48, "2064": 1.46, "2065": 1.45, "2066": 1.44, "2067": 1.43, "2068": 1.42, "2069": 1.41, "2070": 1.4, "2071": 1.39, "2072": 1.38,
  "2073": 1.37, "2074": 1.36, "2075": 1.35, "2076": 1.34, "2077": 1.33, "2078": 1.33, "2079": 1.32, "2080": 1.31
 },
 "Housing": {
  "2023": 7, "2024": 5.6, "2025": 4.3, "2026": 3.8, "2027": 3, "2028": 2.6, "2029": 2.43, "2030": 2.44, "2031": 2.44, "2032": 2.44,
  "2033": 2.44, "2034": 2.44, "2035": 2.44, "2036": 2.43, "2037": 2.42, "2038": 2.41, "2039": 2.4, "2040": 2.38, "2041": 2.37, "2042": 2.35,
  "2043": 2.34, "2044": 2.32, "2045": 2.31, "2046": 2.29, "2047": 2.27, "2048": 2.25, "2049": 2.24, "2050": 2.22, "2051": 2.2, "2052": 2.18,
  "2053": 2.16, "2054": 2.14, "2055": 2.13, "2056": 2.11, "2057": 2.09, "2058": 2.07, "2059": 2.06, "2060": 2.04, "2061": 2.02, "2062": 2,
  "2063": 1.99, "2064": 1.97, "2065": 1.95, "2066": 1.94, "2067": 1.92, "2068": 1.91, "2069": 1.89, "2070": 1.87, "2071": 1.86, "2072": 1.84,
  "2073": 1.83, "2074": 1.82, "2075": 1.8, "2076": 1.79, "2077": 1.77, "2078": 1.76, "2079": 1.74, "2080": 1.73
 },
 "Transport": {
  "2023": 6.88, "2024": 6.43, "2025": 5.98, "2026": 5.54, "2027": 5.09, "2028": 4.64, "2029": 4.27, "2030": 3.65, "2031": 3.42, "2032": 2.59,
  "2033": 2.56, "2034": 2.54, "2035": 2.51, "2036": 2.49, "2037": 2.47, "2038": 2.45, "2039": 2.42, "2040": 2.4, "2041": 2.38, "2042": 2.36,
  "2043": 2.34, "2044": 2.33, "2045": 2.31, "2046": 2.29, "2047": 2.27, "2048": 2.26, "2049": 2.24, "2050": 2.23, "2051": 2.21, "2052": 2.2,
  "2053": 2.18, "2054": 2.17, "2055": 2.15, "2056": 2.14, "2057": 2.13, "2058": 2.11, "2059": 2.1, "2060": 2.09, "2061": 2.08, "2062": 2.06,
  "2063": 2.05, "2064": 2.04, "2065": 2.03, "2066": 2.02, "2067": 2.01, "2068": 2, "2069": 1.99, "2070": 1.98, "2071": 1.97, "2072": 1.96,
  "2073": 1.95, "2074": 1.94, "2075": 1.93, "2076": 1.92, "2077": 1.92, "2078": 1.91, "2079": 1.9, "2080": 1.89
 },
 "Vacation": {
  "2023": 4.5, "2024": 3.8, "2025": 3.5, "2026": 2.93, "2027": 2.43, "2028": 1.93, "2029": 1.11, "2030": 1.09, "2031": 1.08, "2032": 1.06,
  "2033": 1.05, "2034": 1.04, "2035": 1.03, "2036": 1.02, "2037": 1.01, "2038": 1, "2039": 0.99, "2040": 0.98, "2041": 0.98, "2042": 0.97,
  "2043": 0.96, "2044": 0.96, "2045": 0.95, "2046": 0.95, "2047": 0.94, "2048": 0.94, "2049": 0.93, "2050": 0.93, "2051": 0.92, "2052": 0.92,
  "2053": 0.91, "2054": 0.91, "2055": 0.91, "2056": 0.9, "2057": 0.9, "2058": 0.89, "2059": 0.89, "2060": 0.89, "2061": 0.88, "2062": 0.88,
  "2063": 0.88, "2064": 0.87, "2065": 0.87, "2066": 0.87, "2067": 0.86, "2068": 0.86, "2069": 0.86, "2070": 0.86, "2071": 0.85, "2072": 0.85,
  "2073": 0.85, "2074": 0.84, "2075": 0.84, "2076": 0.84, "2077": 0.84, "2078": 0.83, "2079": 0.83, "2080": 0.83
 },
 "Pet": {
  "2023": 6, "2024": 2.4, "2025": 2.25, "2026": 2.13, "2027": 1.99, "2028": 1.96, "2029": 1.83, "2030": 1.79, "2031": 1.76, "2032": 1.73,
  "2033": 1.7, "2034": 1.68, "2035": 1.66, "2036": 1.63, "2037": 1.61, "2038": 1.59, "2039": 1.58, "2040": 1.56, "2041": 1.54, "2042": 1.53,
  "2043": 1.51, "2044": 1.5, "2045": 1.48, "2046": 1.47, "2047": 1.45, "2048": 1.44, "2049": 1.43, "2050": 1.42, "2051": 1.4, "2052": 1.39,
  "2053": 1.38, "2054": 1.37, "2055": 1.36, "2056": 1.35, "2057": 1.34, "2058": 1.33, "2059": 1.32, "2060": 1.31, "2061": 1.3, "2062": 1.29,
  "2063": 1.29, "2064": 1.28, "2065": 1.27, "2066": 1.26, "2067": 1.25, "2068": 1.24, "2069": 1.24, "2070": 1.23, "2071": 1.22, "2072": 1.21,
  "2073": 1.21, "2074": 1.2, "2075": 1.19, "2076": 1.19, "2077": 1.18, "2078": 1.17, "2079": 1.17, "2080": 1.17
 },
 "Additional": {
  "2023": 4, "2024": 2, "2025": 1.5, "2026": 1.5, "2027": 1.4, "2028": 1.4, "2029": 1.4, "2030": 1.4, "2031": 1.4, "2032": 1.4,
  "2033": 1.4, "2034": 1.4, "2035": 1.4, "2036": 1.4, "2037": 1.4, "2038": 1.4, "2039": 1.4, "2040": 1.4, "2041": 1.4, "2042": 1.4,
  "2043": 1.4, "2044": 1.4, "2045": 1.4, "2046": 1.4, "2047": 1.4, "2048": 1.4, "2049": 1.4, "2050": 1.5, "2051": 1.5, "2052": 1.5,
  "2053": 1.5, "2054": 1.5, "2055": 1.5, "2056": 1.5, "2057": 1.5, "2058": 1.5, "2059": 1.5, "2060": 1.5, "2061": 1.5, "2062": 1.5,
  "2063": 1.5, "2064": 1.5, "2065": 1.5, "2066": 1.5, "2067": 1.5, "2068": 1.5, "2069": 1.5, "2070": 1.5, "2071": 1.5, "2072": 1.5,
  "2073": 1.5, "2074": 1.5, "2075": 1.5, "2076": 1.5, "2077": 1.5, "2078": 1.5, "2079": 1.5, "2080": 1.5
 }
})json");
