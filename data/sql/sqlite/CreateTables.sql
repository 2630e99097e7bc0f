-- The tables of CreateTables.sql in the SQLite dialect, for running the store's tests without a server.

create table fir (
    firid integer primary key autoincrement,
    firma varchar(30) not null,
    nazwa varchar(200) not null,
    info text not null,
    grupa varchar(10) not null,
    opis text not null
);

create index fir_firma on fir (firma);

create table frm (
    frmid integer primary key autoincrement,
    firid integer null,
    grupa varchar(30) not null,
    typ varchar(10) not null,
    wer varchar(10) not null,
    okres varchar(6) null,
    opis varchar(200) not null,
    data timestamp not null,
    form text not null,
    sendstat integer not null,
    formmf text null,
    attach blob null,
    valid varchar(1) null,
    valinfo text null,
    sigtype varchar(1) null,
    sigform text null,
    gate varchar(1) null,
    sentdate timestamp null,
    refid varchar(32) null,
    recvdate timestamp null,
    upo text null,
    mfstatus integer null,
    mfstatinfo text null
);

create index frm_firid on frm (firid);

create index frm_sendstat on frm (sendstat);

create index frm_okres on frm (okres desc, typ);

-- SQLite has no extended properties: the structure version lies in a table of its own.
create table tarvo_properties (
    name varchar(128) primary key,
    value varchar(10) not null
);

insert into tarvo_properties (name, value) values ('db_ver', '8');
