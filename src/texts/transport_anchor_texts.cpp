/*
 * Copies the product texts for transport anchors out of the maker's key and value data into the
 * struct that the model uses, one fixed key per field.
 */
#include "texts/transport_anchor_texts.h"

#include "texts/maker_contact.h"

TransportAnchorProductTexts TransportAnchorTextsOf(const MakerContact& m)
{
    // Value returns an empty string for a key that is absent, so a line left out of the data file
    // gives an empty field and no error.
    const auto v = [&m](const char* key) { return m.Value(QString::fromLatin1(key)); };
    TransportAnchorProductTexts t;
    t.Family11 = v("TransportFamily11");
    t.Family12 = v("TransportFamily12");
    t.Family22 = v("TransportFamily22");
    t.Family32 = v("TransportFamily32");
    t.Family33 = v("TransportFamily33");
    t.Family41 = v("TransportFamily41");
    t.PrefixBallHead = v("TransportPrefixBallHead");
    t.PrefixThreadedZinc = v("TransportPrefixThreadedZinc");
    t.PrefixThreadedStainless = v("TransportPrefixThreadedStainless");
    t.PrefixHole = v("TransportPrefixHole");
    t.SuffixCranked = v("TransportSuffixCranked");
    t.SuffixBar = v("TransportSuffixBar");
    t.SuffixZinc = v("TransportSuffixZinc");
    t.SuffixStainless = v("TransportSuffixStainless");
    t.SuffixHotDip = v("TransportSuffixHotDip");
    t.MakerName = v("TransportMakerName");
    return t;
}
