/*
 * Holds the message texts as constant tables and looks them up by stored language. Each lookup
 * turns the stored value into a LanguageId through MatchLanguage and uses its index to pick the
 * row, so row order and enum order must agree. For numbered messages LocaliseParts picks the two
 * halves, LocaliseInto joins them around the digits, and the string-returning Localise wraps
 * LocaliseInto. A value that matches no language stops each path before any output is written.
 */
#include "state/message_catalogue.h"

#include <charconv>

namespace bus {
namespace messages {

// Rows in LanguageId order: English, Afrikaans, Chinese, Filipino, French, German, Hindi, Korean,
// Russian, Spanish, Turkish. The texts are the game's own and are kept exactly, odd ones included.

const CatalogueMessage kOpenTheDoor{{
    "Open the Door",
    "Maak die deur oop",
    "开门",
    "Buksan mo ang pinto",
    "Ouvre la porte",
    "Öffne die Tür",
    "दरवाजा खाेलें",
    "문을 열어 라",
    "Открой дверь",
    "Abre la puerta",
    "Kapıyı aç",
}};

// Rows are matched by position alone. Dropping one would still compile, but it would shift the
// later languages up by one and leave Turkish with an empty view.
const CatalogueMessage kCloseTheDoor{{
    "Close the Door",
    "Maak die deur toe",
    "关门",
    "Isara mo ang pinto",
    "Ferme la porte",
    "Schließe die Tür",
    "दरवाज़ा बंद करो",
    "문을 닫다",
    "Закрыть дверь",
    "Cierre la puerta",
    "Kapıyı kapatın",
}};

const CatalogueMessage kHotWeatherTurnOnAc{{
    "HOT WEATHER, TURN ON A/C",
    "WARM WEER, SKAKEL A/C",
    "炎热的天气，打开空调",
    "Mainit na WEATHER, TURN ON A / C",
    "TEMPS CHAUD, ALLUMER A/C",
    "HEISSES WETTER, A/C EINSCHALTEN",
    "गर्म मौसम, खाता चालू करें",
    "더운 날씨, 에어컨 켜기",
    "ЖАРКАЯ ПОГОДА, ВКЛЮЧИТЕ кондиционер",
    "CLIMA CALIENTE, ENCIENDA EL A / C",
    "SICAK HAVA, Klimayı AÇIN",
}};

// Filipino has no text of its own here and shows the English one.
const CatalogueMessage kColdWeatherTurnOnHeater{{
    "COLD WEATHER, TURN ON HEATER",
    "KOUE WEER, SKAKEL VERWARMER AAN",
    "寒冷的天气，打开暖气",
    "COLD WEATHER, TURN ON HEATER",
    "TEMPS FROID, ALLUMEZ LE CHAUFFAGE",
    "KALTES WETTER, HEIZUNG EINSCHALTEN",
    "ठंडा मौसम, हीटर चालू करें",
    "추운 날씨, 히터를 켜십시오",
    "ХОЛОДНАЯ ПОГОДА, ВКЛЮЧИТЕ ОБОГРЕВАТЕЛЬ",
    "CLIMA FRÍO, ENCIENDA EL CALENTADOR",
    "SOĞUK HAVA, ISITICIYI AÇIN",
}};

// The standing speed-limit line: nothing follows the number.
const CatalogueNumberedMessage kSpeedLimit{
    {
        "Speed Limit ",
        "Spoedgrens ",
        "速度极限 ",
        "Limit ng tulin ",
        "Limitation de vitesse ",
        "erlaubte Höchstgeschwindigkeit ",
        "गति सीमा ",
        "속도 제한 ",
        "Ограничение скорости ",
        "Límite de velocidad ",
        "Hız Limiti ",
    },
    {},
};

// With 50 the English row gives "Speed Limit is 50 Please Drive Carefully". In Hindi and Korean
// the verb stands in the second half, so the two halves of a language must be edited as a pair.
const CatalogueNumberedMessage kSpeedLimitIs{
    {
        "Speed Limit is ",
        "Spoedbeperking is ",
        "限速 ",
        "Ang Limitasyon sa Bilis ay ",
        "La limite de vitesse est de ",
        "Die Höchstgeschwindigkeit beträgt ",
        "गति सीमा ",
        "제한 속도는 ",
        "Ограничение скорости - ",
        "El límite de velocidad es ",
        "Hız Limiti ",
    },
    {
        " Please Drive Carefully",
        " Ry asseblief versigtig",
        " 请小心驾驶",
        " Mangyaring Maingat na Magmaneho",
        " Veuillez conduire prudemment",
        " Bitte fahren Sie vorsichtig",
        " है। कृपया सावधानी से ड्राइव करें",
        " 입니다. 조심스럽게 운전하십시오",
        " . Пожалуйста, ведите осторожно.",
        " Conduzca con cuidado",
        " Lütfen Dikkatli Sürüş Yapınız",
    },
};

const CatalogueMessage kSpeedLimitEnd{{
    "Speed Limit End",
    "Spoedbeperking eindig",
    "限速结束",
    "Pagtatapos ng Limitasyon sa Bilis",
    "Fin de la limitation de vitesse",
    "Ende der Geschwindigkeitsbegrenzung",
    "गति सीमा समाप्ति",
    "속도 제한 끝",
    "Конец ограничения скорости",
    "Fin del límite de velocidad",
    "Hız Sınırı Sonu",
}};

// English starts with two blanks; in French a no-break space sits between the amount and "$".
const CatalogueMessage kOverSpeedFine{{
    "  OVER SPEED. FINE $100",
    "Oor spoed. Boete van $ 100 opgespoor",
    "超速。 检测到罚款 100 美元",
    "Over Speed. Pino $ 100 Nakita",
    "Au-dessus de la vitesse. Amende 100\u00A0$ détectée",
    "Über Geschwindigkeit. Geldstrafe $100 erkannt",
    "ओवर स्पीड। ठीक $100 का पता चला",
    "오버 스피드. 벌금 $100",
    "Превышение скорости. Штраф $ 100",
    "Sobre velocidad. Multa $ 100",
    "Aşırı Hız. 100$ iyi",
}};

// Hindi writes the amount in Devanagari digits.
const CatalogueMessage kRedLightFine{{
    "RED LIGHT FINE 100 USD DEDUCTED",
    "ROOI LIG FYN 100 USD AFGEDRA",
    "红灯罚款 100 美元扣除",
    "PULANG Magaan na Banayad na 100 USD DEDUCTED",
    "FEU ROUGE AMENDE DE 100 USD DÉDUITE",
    "ROTLICHT FEINE 100 USD ABZUGEBEN",
    "लाल बत्ती जुर्माना १०० अमरीकी डालर की कटौती",
    "적색등 벌금 100달러 공제",
    "КРАСНЫЙ СВЕТ ШТРАФ 100 ДОЛЛАРОВ ВЫЧИСЛЕН",
    "LUZ ROJA MULTA 100 USD DEDUCIDO",
    "KIRMIZI IŞIK CEZA 100 USD İNDİRİLDİ",
}};

const CatalogueMessage kBusWashedDriveToParkingLot{{
    "BUS WASHED, DRIVE TO PARKING LOT",
    "BUS WAS, RY NA PARKEERLOT",
    "巴士洗干净，开车去停车场",
    "NAGHUHUGO NG BUS, NAKAKATABAY SA PARKING LOT",
    "BUS LAVÉ, CONDUIRE AU PARKING",
    "BUS GEWASCHEN, ZUM PARKPLATZ FAHREN",
    "बस धोया गया, पार्किंग के लिए ड्राइव करें",
    "버스 정차 후 주차장으로 이동",
    "АВТОБУС ОТМЫТЫ, ЕЗЖАЮЩИЙ НА ПАРКОВКУ",
    "AUTOBÚS LAVADO, EN COCHE AL ESTACIONAMIENTO",
    "OTOBÜS YIKANDI, OTOPARK SÜRÜ",
}};

// Filipino has no text of its own here and shows the English one.
const CatalogueMessage kTurnOnEngine{{
    "TURN ON ENGINE",
    "SKAKEL ENJOR IN",
    "打开引擎",
    "TURN ON ENGINE",
    "ALLUMER LE MOTEUR",
    "MOTOR EINSCHALTEN",
    "इंजन चालू करें",
    "엔진 켜기",
    "ВКЛЮЧИТЕ ДВИГАТЕЛЬ",
    "ENCENDER EL MOTOR",
    "MOTORU AÇIN",
}};

}  // namespace messages

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid. It holds addresses, not copies of the texts. The two numbered messages are of another
// type and cannot be in it. A new single message must be added here, with the count of 9 raised in
// step, or FindMessage will not find it.
const std::array<const CatalogueMessage*, 9>& SingleMessages() {
    static const std::array<const CatalogueMessage*, 9> all = {
        &messages::kOpenTheDoor,   &messages::kCloseTheDoor,  &messages::kHotWeatherTurnOnAc,
        &messages::kColdWeatherTurnOnHeater, &messages::kSpeedLimitEnd, &messages::kOverSpeedFine,
        &messages::kRedLightFine,  &messages::kBusWashedDriveToParkingLot, &messages::kTurnOnEngine};
    return all;
}

// Compares the whole English text, so the two leading blanks of the over-speed fine belong to its
// key: "OVER SPEED. FINE $100" without them gives nullptr. The nine English texts differ from each
// other, so the order of the list does not affect the result.
const CatalogueMessage* FindMessage(std::string_view englishText) {
    for (const CatalogueMessage* m : SingleMessages())
        if (m->english() == englishText) return m;
    return nullptr;
}

std::optional<std::string_view> Localise(const CatalogueMessage& message, std::string_view storedLanguage) {
    const std::optional<LanguageId> language = MatchLanguage(storedLanguage);
    if (!language) return std::nullopt;
    // For "French" the index is 4, which is the fifth row.
    return message.text[IndexOf(*language)];
}

std::optional<NumberedParts> LocaliseParts(const CatalogueNumberedMessage& message, std::string_view storedLanguage) {
    const std::optional<LanguageId> language = MatchLanguage(storedLanguage);
    if (!language) return std::nullopt;
    const std::size_t i = IndexOf(*language);
    // One index serves both halves, so they cannot come from different languages. For kSpeedLimit
    // the second half is an empty view, because its `after` array is value-initialised.
    return NumberedParts{message.before[i], message.after[i]};
}

bool LocaliseInto(std::string& out, const CatalogueNumberedMessage& message, int number,
                  std::string_view storedLanguage) {
    // The language is settled before `out` is touched; this order is what keeps the old text when
    // the result is false.
    const std::optional<NumberedParts> parts = LocaliseParts(message, storedLanguage);
    if (!parts) return false;
    char digits[16];  // an int in decimal with its sign fits in 11
    // to_chars writes no terminating zero, so r.ptr, one past the last character, marks where the
    // append below must stop: 80 appends two characters. The buffer has room for any int, so the
    // error code needs no check.
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, number);
    out.assign(parts->before);
    out.append(digits, r.ptr);
    out.append(parts->after);
    return true;
}

std::optional<std::string> Localise(const CatalogueNumberedMessage& message, int number,
                                    std::string_view storedLanguage) {
    std::string text;
    // The local string is handed over only after a successful join, so the caller gets either the
    // complete text or nothing.
    if (!LocaliseInto(text, message, number, storedLanguage)) return std::nullopt;
    return text;
}

}  // namespace bus
