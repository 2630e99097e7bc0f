// The older reader and writer of the company XML FIRMA: the identification and address of one company as plain
// properties, kept in step with the document through the document class's hooks: read after a load, written into
// the document before its text is taken or saved, emptied by loadNew.
#pragma once

#include "xml/qsxml.h"

namespace tarvo::legacy {

class XmlFirma : public QsXml {
public:
    QString daneFirma;
    QString daneNazwa;
    QString daneNip;
    QString daneRegon;
    QString daneKraj;
    QString daneWojewodztwo;
    QString danePowiat;
    QString daneGmina;
    QString daneUlica;
    QString daneNrDomu;
    QString daneNrLokalu;
    QString daneMiejscowosc;
    QString daneKod;
    QString danePoczta;
    QString infoUs;
    int daneRodzaj = 2;

protected:
    void getData() override;
    void setData() override;
    void clearData() override;
};

} // namespace tarvo::legacy
