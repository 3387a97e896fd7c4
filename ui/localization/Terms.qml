pragma Singleton
import QtQml
import Pitchhaven.Localization

// Terms for bindings, which follow the language: `text: Terms.t("misc.ok")`.
QtObject {
    id: root

    readonly property TermSource source: TermSource {}
    // For a sentence that is laid out from several items.
    readonly property bool rightToLeft: root.source.rightToLeft

    // Further arguments fill the term's placeholders; texts among them are shown literally.
    function t(key, ...values) {
        return root.source.current.term(key, values);
    }
}
