/*
 * Forwards a named SDK method to the Java wrapper, choosing the overload by whether data was
 * given.
 */
#include "sdk/android/TLOtherSDKPluginAndroid.h"

void TLOtherSDKPluginAndroid::CustomMethod(const std::string& sdkName, const std::string& methodName,
                                           const std::optional<std::vector<std::string>>& methodData) {
    if (!HasWrapper()) return;
    // Only absent data takes the short overload; an empty vector still goes through the longer
    // one, as an array without elements.
    if (!methodData) {
        m_TLOtherSDKWrapper.CallVoid("CustomMethod", "(Ljava/lang/String;Ljava/lang/String;)V",
                                     {sdkName, methodName});
        return;
    }
    m_TLOtherSDKWrapper.CallVoid("CustomMethod", "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V",
                                 {sdkName, methodName, *methodData});
}
