/*
 * Plays the Android side of the bridge for local runs. Each bridge call is first recorded as text,
 * then run inside reported(), which refuses it off the Android device and turns an AndroidError
 * into a warning before passing it on. A method call finds its class in the class table, resolve()
 * picks the one overload that accepts the arguments, and that method's body works on the heap.
 * Objects are known outside only by handles into the heap, which never drops one, so a handle
 * stays good as long as the model.
 */
#include "local/AndroidModel.h"

#include <algorithm>
#include <cstdio>

#include "data/MessageText.h"
#include "engine/EngineListener.h"

namespace orbitra {

// --- the heap ------------------------------------------------------------------------------------

namespace {

// Keeps a string on one line of the trace: a"b followed by a newline comes out as "a\"b\x0a",
// outer quotes included.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escape;
        } else {
            // Bytes from 0x80 up pass unchanged, so UTF-8 text survives; without the unsigned cast
            // above they could count as negative and be escaped as control characters.
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace

// The handle is the size after the push, so the first object is 1 and 0 is never given out. Adding
// may move the stored objects, so a reference from at() must not be kept across it.
AndroidObjectRef AndroidHeap::add(AndroidObject object) {
    objects_.push_back(std::move(object));
    return {static_cast<uint32_t>(objects_.size())};
}

AndroidObject& AndroidHeap::at(AndroidObjectRef ref) {
    // Casting const away is sound because this overload is only reached on a heap that is not
    // const itself.
    return const_cast<AndroidObject&>(static_cast<const AndroidHeap&>(*this).at(ref));
}

const AndroidObject& AndroidHeap::at(AndroidObjectRef ref) const {
    if (!holds(ref)) {
        throw AndroidError("there is no Android object #" + std::to_string(ref.id));
    }
    return objects_[ref.id - 1];
}

// Throws for an object handle the heap does not hold, unlike describe(), so a bad handle among the
// arguments stops a call before any overload is tried.
std::string AndroidHeap::typeName(const AndroidValue& value) const {
    struct Name {
        const AndroidHeap& heap;
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool) const { return "boolean"; }
        std::string operator()(int32_t) const { return "int"; }
        std::string operator()(const std::string&) const { return "java.lang.String"; }
        std::string operator()(AndroidObjectRef ref) const { return heap.at(ref).className; }
    };
    return std::visit(Name{*this}, value);
}

// Never throws on an unknown handle, because record() describes calls before they are checked.
std::string AndroidHeap::describe(AndroidObjectRef ref) const {
    std::string text = holds(ref) ? at(ref).className : std::string();
    text += '#';
    text += std::to_string(ref.id);
    return text;
}

std::string AndroidHeap::describe(const AndroidValue& value) const {
    struct Text {
        const AndroidHeap& heap;
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(const std::string& s) const { return quoted(s); }
        std::string operator()(AndroidObjectRef ref) const { return heap.describe(ref); }
    };
    return std::visit(Text{*this}, value);
}

std::string AndroidHeap::describe(const AndroidArgs& args) const {
    std::vector<std::string> parts;
    for (const AndroidValue& arg : args) {
        parts.push_back(describe(arg));
    }
    return joinedText(parts, ", ");
}

// --- the bridge ----------------------------------------------------------------------------------

namespace {

std::string memberName(const AndroidClass& cls, std::string_view name, bool isStatic) {
    if (name == "<init>") {
        return "constructor " + cls.name;
    }
    return (isStatic ? "static method " : "method ") + cls.name + "." + std::string(name);
}

std::string parameterList(const std::vector<std::string>& types) { return "(" + joinedText(types, ", ") + ")"; }

}  // namespace

// The activity is added while classes_ is being initialised, which relies on heap_ being declared
// before classes_ in the class. It is the first object added, hence handle 1.
AndroidModel::AndroidModel(ServiceContext context, bool onAndroidDevice)
    : context_(context),
      onAndroidDevice_(onAndroidDevice),
      classes_(heap_.add({.className = "android.app.Activity"})) {}

// Runs before any check and outside reported(), so a call that is then rejected is already in the
// list and the trace.
void AndroidModel::record(std::string_view op, std::string target, std::string_view name, const AndroidArgs& args) {
    Call call{std::string(op), std::move(target), std::string(name), heap_.describe(args)};
    context_.trace().androidCalled(call.op, call.target, call.name, call.args);
    calls_.push_back(std::move(call));
}

// Runs a recorded call; a rejection is reported as a warning and thrown on to the game.
template <class Run>
auto AndroidModel::reported(Run run) {
    try {
        // Checked inside the try so that this refusal is warned about like any other. Exceptions
        // of other types pass through without a warning.
        if (!onAndroidDevice_) {
            throw AndroidError("the Android bridge is only there on the Android device");
        }
        return run();
    } catch (const AndroidError& error) {
        context_.trace().warning(std::string("android bridge: ") + error.what());
        throw;
    }
}

const AndroidClass& AndroidModel::classNamed(std::string_view name) const {
    const AndroidClass* cls = classes_.find(name);
    if (cls == nullptr) {
        throw AndroidError("no class " + std::string(name));
    }
    return *cls;
}

// Looks only at the methods listed for this class, not at those of its supertypes. Exactly one
// overload must accept the arguments: there is no ranking by closeness, so a null that fits two
// overloads is refused as ambiguous. The result points into the class table.
const AndroidMethod& AndroidModel::resolve(const AndroidClass& cls, std::string_view name, bool isStatic,
                                           const AndroidArgs& args) const {
    std::vector<std::string> types;
    for (const AndroidValue& arg : args) {
        types.push_back(heap_.typeName(arg));
    }
    const auto accepts = [&](const AndroidMethod& m) {
        // The sizes must be compared first, as std::equal is given no end for the parameters and
        // would read past a shorter list.
        return m.parameters.size() == types.size() &&
               std::equal(types.begin(), types.end(), m.parameters.begin(),
                          [&](const std::string& from, const std::string& to) { return classes_.fits(from, to); });
    };
    const std::string member = memberName(cls, name, isStatic);
    bool named = false;
    const AndroidMethod* match = nullptr;
    for (const AndroidMethod& method : cls.methods) {
        if (method.name != name || method.isStatic != isStatic) {
            continue;
        }
        named = true;
        if (accepts(method)) {
            // The loop goes on after a match only to find a second one.
            if (match != nullptr) {
                throw AndroidError("ambiguous call to " + member + parameterList(types));
            }
            match = &method;
        }
    }
    if (match == nullptr) {
        // The argument types are added only when the name exists, which tells wrong arguments from
        // an unknown member.
        throw AndroidError("no " + member + (named ? parameterList(types) : std::string()));
    }
    return *match;
}

AndroidValue AndroidModel::invoke(const AndroidClass& cls, std::string_view name, bool isStatic, AndroidObjectRef self,
                                  const AndroidArgs& args) {
    return resolve(cls, name, isStatic, args).body(heap_, self, args);
}

AndroidClassRef AndroidModel::findClass(std::string_view className) {
    record("class", std::string(className), "", {});
    return reported([&] { return AndroidClassRef{classNamed(className).name}; });
}

// Constructors are looked up as non-static members but run without a self. Their bodies must
// return an object handle, or std::get throws an exception that reported() does not catch.
AndroidObjectRef AndroidModel::newObject(std::string_view className, const AndroidArgs& args) {
    record("new", std::string(className), "<init>", args);
    return reported(
        [&] { return std::get<AndroidObjectRef>(invoke(classNamed(className), "<init>", false, {}, args)); });
}

AndroidValue AndroidModel::getStatic(const AndroidClassRef& cls, std::string_view field) {
    record("get_static", cls.name, field, {});
    return reported([&] {
        const AndroidClass& found = classNamed(cls.name);
        const auto value = found.staticFields.find(field);
        if (value == found.staticFields.end()) {
            throw AndroidError("no static field " + found.name + "." + std::string(field));
        }
        return value->second;
    });
}

AndroidValue AndroidModel::call(AndroidObjectRef object, std::string_view method, const AndroidArgs& args) {
    record("call", heap_.describe(object), method, args);
    // The handle is looked up inside reported(), so an unknown one is recorded as, say, "#9" and
    // then rejected with a warning. The object's own class decides which methods can be called.
    return reported([&] { return invoke(classNamed(heap_.at(object).className), method, false, object, args); });
}

AndroidValue AndroidModel::callStatic(const AndroidClassRef& cls, std::string_view method, const AndroidArgs& args) {
    record("call_static", cls.name, method, args);
    return reported([&] { return invoke(classNamed(cls.name), method, true, {}, args); });
}

}  // namespace orbitra
