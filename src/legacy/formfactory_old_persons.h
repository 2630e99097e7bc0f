// The persons that the earlier recogniser looks for in a declaration, and where each keeps its fields.
#pragma once

#include <QString>

#include <vector>

namespace tarvo::legacy::formfactoryold {

/// One element that may hold a person, with the path of each field below it; a field without a path is not read.
/// A path that begins with "/" is taken from the document root.
struct Person {
    const char* element;
    /// "1" a person other than a natural person, "2" a natural person.
    const char* rodzaj;
    const char* nip = nullptr;
    const char* imie = nullptr;
    const char* nazwisko = nullptr;
    const char* dataUr = nullptr;
    const char* pesel = nullptr;
    const char* imieOjca = nullptr;
    const char* imieMatki = nullptr;
    const char* miejsceUr = nullptr;
    /// The full name; a person without one is named by surname, a blank and first name.
    const char* nazwa = nullptr;
    const char* regon = nullptr;
    /// NIP, PESEL and birth date stand in the elements of a registration below the person (registrations()).
    bool registration = false;
};

/// An element of a registration below the person, read when it is there, a later one replacing an earlier.
struct Registration {
    const char* element;
    const char* nip;
    const char* pesel;
    const char* dataUr;
};
const std::vector<Registration>& registrations();

/// The form as the registry names it, which chooses the fields of some readers.
struct FormKey {
    QString typ;
    QString wersja;
    QString wersjaschemy;
};

/// The taxpayer of a root without a namespace: each found is read in turn, a later one replacing what it reads.
const std::vector<Person>& taxpayersWithoutNamespace();
/// The taxpayer of a root with a namespace: the first found.
std::vector<Person> taxpayersInNamespace(const FormKey& form);

/// The subject of the company XML: the first found.
const std::vector<Person>& companySubjectsWithoutNamespace();
std::vector<Person> companySubjectsInNamespace(const FormKey& form);

/// The second subject: the first found. A foreign one has no NIP.
const std::vector<Person>& secondSubjects(bool inNamespace);

} // namespace tarvo::legacy::formfactoryold
