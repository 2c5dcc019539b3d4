/*
 * Forwards the dialog calls to static Java methods, each picked by its name and JNI signature. The
 * show calls answer the dialog's ID, which DissmissDialog takes to close it.
 */
#include "sdk/android/TLDialogBackendAndroid.h"

// The class is looked up once and kept for all later calls, so a missing library shows here and
// not at the first dialog.
std::optional<TLDialogBackendAndroid> TLDialogBackendAndroid::Create() {
    auto library = engine::JavaClass::Find(ClassName);
    if (!library) return std::nullopt;
    return TLDialogBackendAndroid(std::move(*library));
}

// A call that fails has no value and becomes -1, as in the other two show methods.
std::int32_t TLDialogBackendAndroid::ShowDialog(const std::string& title, const std::string& msg) {
    return m_Library.CallStaticInt("TLShowDialog", "(Ljava/lang/String;Ljava/lang/String;)I", {title, msg})
        .value_or(-1);
}

std::int32_t TLDialogBackendAndroid::ShowDialogClose(const std::string& title, const std::string& msg,
                                                     const std::string& close) {
    return m_Library
        .CallStaticInt("TLShowDialogClose", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I",
                       {title, msg, close})
        .value_or(-1);
}

// The Java method takes four strings in this order: title, message, OK text, close text. All have
// the same type, so a swap would go unnoticed by the signature.
std::int32_t TLDialogBackendAndroid::ShowDialogOK(const std::string& title, const std::string& msg,
                                                  const std::string& ok, const std::string& close) {
    return m_Library
        .CallStaticInt("TLShowDialogOK",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I",
                       {title, msg, ok, close})
        .value_or(-1);
}

void TLDialogBackendAndroid::DissmissDialog(std::int32_t id) {
    m_Library.CallStaticVoid("TLDissmissDialog", "(I)V", {id});
}
